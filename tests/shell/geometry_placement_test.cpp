// Forms that place their controls by geometry (twips) rather than by layout
// slots: lines stand at their points in their colour, labels and lines lie
// beneath the windowed controls that overlap them, a label with a size of
// its own wraps its text, and a caption longer than its button (another
// language) widens the button instead of being cut.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/message_box.h"
#include "platform/serial_device.h"
#include "shell/renderer.h"
#include "shell/twips.h"
#include "no_ports.h"

namespace {

using shelltest::NoPorts;

// Twips are 15 to the pixel in these tests (96 dots per inch).
class PlacedForm : public platform::Form {
public:
    explicit PlacedForm(platform::Services& s) : Form(s, "PlacedForm", platform::FormKind::TopLevel) {
        setCaption("Placed");
        move(0, 0, 6000, 6000);
        // A record dump the grid covers, as the channel editor's lies under its grid.
        Label_dump.setGeometry(120, 1500, 3000, 255);
        Label_dump.setCaption("0 37 85 20 0 37 85 20");
        Grid1.setGeometry(0, 600, 4500, 2400);
        // An etched separator: a grey line with a white one under it.
        Line1.setPoints(90, 3300, 5400, 3300);
        Line1.setColor(0x808080);
        Line2.setPoints(90, 3315, 5400, 3315);
        Line2.setColor(0xFFFFFF);
        Line2.setBorderWidth(2);
        Label_note.setGeometry(180, 3600, 1800, 2100);
        Command_info.setGeometry(4000, 3600, 900, 375);
        Command_info.setCaption("X");
        Option1.setGeometry(2200, 4200, 600, 300);
        Option1.setCaption("A");
        picIcon.setGeometry(180, 90, 480, 480);
        picIcon.setPicture("about_icon");
    }
    platform::Label Label_dump{*this, "Label_dump"};
    platform::Grid Grid1{*this, "Grid1"};
    platform::Line Line1{*this, "Line1"};
    platform::Line Line2{*this, "Line2"};
    platform::Label Label_note{*this, "Label_note"};
    platform::CommandButton Command_info{*this, "Command_info"};
    platform::OptionButton Option1{*this, "Option1"};
    platform::PictureBox picIcon{*this, "picIcon"};
};

class GeometryPlacement : public ::testing::Test {
protected:
    void SetUp() override {
        shell::Twips::setDotsPerInch(96);
        renderer.input([&] { form.show(); });
        window = renderer.windowOf(form);
        ASSERT_NE(window, nullptr);
    }
    QWidget* widget(const platform::Control& c) const { return renderer.widgetOf(c); }
    // The widget a person sees at a point of the form, in twips.
    QWidget* seenAt(int xTwips, int yTwips) const {
        QWidget* w = window->childAt(shell::Twips::toPixels(xTwips), shell::Twips::toPixels(yTwips));
        // The grid's cells are its viewport.
        while (w && w != window && w->parentWidget() != window) w = w->parentWidget();
        return w;
    }

    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    NoPorts ports;
    platform::Services services{scheduler, boxes, ports};
    PlacedForm form{services};
    shell::Renderer renderer{services};
    QWidget* window = nullptr;
};

TEST_F(GeometryPlacement, ALineStandsAtItsPointsInItsColour) {
    QWidget* grey = widget(form.Line1);
    QWidget* white = widget(form.Line2);
    ASSERT_NE(grey, nullptr);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(grey->geometry().topLeft(), QPoint(6, 220));
    EXPECT_EQ(white->geometry().top(), 221);
    EXPECT_GE(grey->width(), 354) << "from x 90 to x 5400 twips";
    EXPECT_LE(grey->height(), 2) << "a level line is as high as its pen";

    const QImage image = window->grab().toImage();
    const QColor onGrey = image.pixelColor(180, 220);
    const QColor onWhite = image.pixelColor(180, 222);
    EXPECT_EQ(onGrey, QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(onWhite, QColor(0xFF, 0xFF, 0xFF));
}

TEST_F(GeometryPlacement, ALabelUnderTheGridIsCoveredByIt) {
    EXPECT_EQ(seenAt(600, 1560), widget(form.Grid1));
    // A new text (an encoded record) leaves it beneath, and so does a refresh of the grid.
    form.Label_dump.setCaption("0 1 2 3");
    EXPECT_EQ(seenAt(600, 1560), widget(form.Grid1));
    form.Grid1.setTextMatrix(1, 1, "x");
    EXPECT_EQ(seenAt(600, 1560), widget(form.Grid1));
}

TEST_F(GeometryPlacement, ALabelWithASizeWrapsItsTextWithinIt) {
    form.Label_note.setCaption(
        "Warning: this program is protected by copyright law. Copying or distributing it, in whole or in part, "
        "without permission is prohibited.");
    auto* label = qobject_cast<QLabel*>(widget(form.Label_note));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->width(), 120);
    EXPECT_EQ(label->height(), 140);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the text runs out of its label";
    EXPECT_TRUE(label->alignment() & Qt::AlignTop) << "a tall label starts its text at the top";
}

TEST_F(GeometryPlacement, ALongerCaptionWidensItsButtonAndTheForm) {
    auto* button = qobject_cast<QPushButton*>(widget(form.Command_info));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->width(), 60) << "a caption that fits keeps the design width";
    form.Command_info.setCaption("System Information(&S)...");
    const int text = button->fontMetrics().horizontalAdvance("System Information(S)...");
    EXPECT_GT(button->width(), text);
    EXPECT_EQ(button->x(), 267) << "the button keeps its place";
    EXPECT_GE(window->width(), button->geometry().right() + 1) << "the window grows to show the whole button";

    auto* option = qobject_cast<QRadioButton*>(widget(form.Option1));
    ASSERT_NE(option, nullptr);
    form.Option1.setCaption("Narrow band");
    EXPECT_GT(option->width(), option->fontMetrics().horizontalAdvance("Narrow band"));
}

TEST_F(GeometryPlacement, TheAboutPictureIsShown) {
    auto* picture = qobject_cast<QLabel*>(widget(form.picIcon));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());
}

}  // namespace
