// Sub-windows and the main window's client area: a window taller than the
// area stays inside it and scrolls its controls there, one that fits shows
// whole and unscrolled where its form placed it, the focus moving to a
// control out of sight scrolls it into sight, a hidden progress bar keeps
// its place, a frame holding an editor placed over its lines keeps the
// lines' room, and taking the renderer down activates no window. A window's
// footer stays in sight below the scrolling controls, and where all fit it
// stands right under them, placed controls where their form put them. When
// the client area changes size, open windows fit it again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/serial_device.h"
#include "shell/renderer.h"
#include "shell/twips.h"
#include "main_window_size.h"
#include "no_ports.h"

namespace {

using shelltest::NoPorts;

class Main : public platform::Form {
public:
    explicit Main(platform::Services& s) : Form(s, "Main", platform::FormKind::MdiFrame) {
        setCaption("Main");
        move(0, 0, 800 * 15, 600 * 15);
    }
};

// Lines of a label and a box in layout slots over a hidden progress bar and
// a row of two buttons, which may form its footer; placed at 40, 40 pixels
// and asking for less room than its controls take.
class Lines : public platform::Form {
public:
    Lines(platform::Services& s, const std::string& name, int count, bool footer = false) : Form(s, name) {
        setCaption(name);
        move(600, 600, 3000, 1500);
        for (int i = 0; i < count; ++i) {
            labels.emplace_back(*this, "Label1", i);
            boxes.emplace_back(*this, "Text1", i);
            labels.back().setCaption("Line " + std::to_string(i + 1));
            labels.back().setLayoutSlot({i, 0});
            boxes.back().setLayoutSlot({i, 1});
        }
        ProgressBar1.setLayoutSlot({count, 0, 1, 2});
        ProgressBar1.setVisible(false);
        Command_ok.setCaption("OK");
        Command_ok.setLayoutSlot({count + 1, 0});
        Command_close.setCaption("Close");
        Command_close.setLayoutSlot({count + 1, 1});
        if (footer) setFooter({&ProgressBar1, &Command_ok, &Command_close});
    }
    std::deque<platform::Label> labels;
    std::deque<platform::TextBox> boxes;
    platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    platform::CommandButton Command_ok{*this, "Command_ok"};
    platform::CommandButton Command_close{*this, "Command_close"};
    int activations = 0;

protected:
    void Form_Activate() override { ++activations; }
};

// Controls placed by twips, the hidden progress bar the lowest of them.
class Placed : public platform::Form {
public:
    explicit Placed(platform::Services& s) : Form(s, "Placed") {
        setCaption("Placed");
        move(0, 0, 3000, 1500);
        Command_ok.setCaption("OK");
        Command_ok.setGeometry(120, 120, 1200, 375);
        ProgressBar1.setGeometry(120, 3000, 4500, 300);
        ProgressBar1.setVisible(false);
    }
    platform::CommandButton Command_ok{*this, "Command_ok"};
    platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
};

// A frame of laid-out lines, and an editor placed over it by geometry; the
// window asks for less room than they take.
class FramedLines : public platform::Form {
public:
    explicit FramedLines(platform::Services& s) : Form(s, "FramedLines") {
        setCaption("Framed lines");
        move(0, 0, 3000, 1500);
        Frame1.setLayoutSlot({0, 0});
        for (int i = 0; i < 6; ++i) {
            labels.emplace_back(Frame1, "Label1", i);
            labels.back().setCaption("Line " + std::to_string(i + 1));
            labels.back().setLayoutSlot({i, 0});
        }
        Text_Edit.setGeometry(120, 120, 975, 255);
        Text_Edit.setVisible(false);
    }
    platform::Frame Frame1{*this, "Frame1"};
    std::deque<platform::Label> labels;
    platform::TextBox Text_Edit{Frame1, "Text_Edit"};
};

// Controls placed by twips in a window taller than they need: a box, and
// 1200 twips below it a footer of a hidden progress bar with two buttons
// 420 twips under it.
class PlacedFooter : public platform::Form {
public:
    explicit PlacedFooter(platform::Services& s) : Form(s, "PlacedFooter") {
        setCaption("Placed footer");
        move(0, 0, 6000, 9000);
        Text1.setGeometry(120, 120, 3000, 1380);
        ProgressBar1.setGeometry(120, 2700, 4500, 300);
        ProgressBar1.setVisible(false);
        Command_ok.setCaption("OK");
        Command_ok.setGeometry(120, 3120, 1200, 375);
        Command_close.setCaption("Close");
        Command_close.setGeometry(1440, 3120, 1200, 375);
        setFooter({&ProgressBar1, &Command_ok, &Command_close});
    }
    platform::TextBox Text1{*this, "Text1"};
    platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    platform::CommandButton Command_ok{*this, "Command_ok"};
    platform::CommandButton Command_close{*this, "Command_close"};
};

class SubWindowFit : public ::testing::Test {
protected:
    void SetUp() override {
        shell::Twips::setDotsPerInch(96);
        renderer = std::make_unique<shell::Renderer>(services);
        renderer->input([&] { main.show(); });
        ASSERT_NE(renderer->mainWindow(), nullptr);
    }
    void TearDown() override { renderer.reset(); }

    // The main window sized by the user, no longer maximised.
    void sizeMain(int width, int height) {
        shelltest::sizeMainWindow(*renderer->mainWindow(), QRect(0, 0, width, height));
        renderer->afterActivity();
    }
    void open(platform::Form& form) {
        renderer->input([&] { form.show(); });
        QApplication::processEvents();
    }
    QMdiSubWindow* sub(const platform::Form& form) const {
        return qobject_cast<QMdiSubWindow*>(renderer->windowOf(form));
    }
    QScrollArea* scroll(const platform::Form& form) const {
        QMdiSubWindow* s = sub(form);
        return s ? s->findChild<QScrollArea*>("ClientScroll") : nullptr;
    }
    // A control's rectangle where its window shows it (the scrolled view).
    QRect inSight(const platform::Form& form, const platform::Control& c) const {
        QWidget* w = renderer->widgetOf(c);
        QWidget* view = scroll(form)->viewport();
        return QRect(w->mapTo(view, QPoint(0, 0)), w->size());
    }
    // A control's or a widget's rectangle in its sub-window.
    QRect inWindow(const platform::Form& form, const QWidget* w) const {
        return QRect(w->mapTo(sub(form), QPoint(0, 0)), w->size());
    }
    QRect inWindow(const platform::Form& form, const platform::Control& c) const {
        return inWindow(form, renderer->widgetOf(c));
    }
    // Whether a press at the control's middle reaches it.
    bool clickable(const platform::Form& form, const platform::Control& c) const {
        QWidget* w = renderer->widgetOf(c);
        QWidget* hit = sub(form)->childAt(inWindow(form, w).center());
        return hit == w || w->isAncestorOf(hit);
    }
    QRect clientArea() const { return renderer->mdiArea()->viewport()->rect(); }

    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    NoPorts ports;
    platform::Services services{scheduler, boxes, ports};
    Main main{services};
    // The active window first: the renderer takes the windows down in this order.
    Lines tall{services, "Tall", 30};
    Lines shortOne{services, "Short", 3};
    Placed placed{services};
    Lines tallFooted{services, "TallFooted", 30, true};
    Lines shortFooted{services, "ShortFooted", 3, true};
    PlacedFooter placedFooter{services};
    FramedLines framed{services};
    std::unique_ptr<shell::Renderer> renderer;
};

TEST_F(SubWindowFit, ATallWindowStaysInTheClientAreaAndScrollsToEveryControl) {
    sizeMain(800, 600);
    open(tall);
    ASSERT_NE(sub(tall), nullptr);
    ASSERT_NE(scroll(tall), nullptr);
    EXPECT_TRUE(clientArea().contains(sub(tall)->geometry()));
    EXPECT_GT(scroll(tall)->verticalScrollBar()->maximum(), 0) << "its controls scroll";
    EXPECT_EQ(scroll(tall)->horizontalScrollBar()->maximum(), 0) << "the window is widened by its scroll bar";
    const QRect view = scroll(tall)->viewport()->rect();
    for (const platform::Control* c : {static_cast<const platform::Control*>(&tall.boxes.front()),
                                       static_cast<const platform::Control*>(&tall.boxes.back()),
                                       static_cast<const platform::Control*>(&tall.Command_close)}) {
        scroll(tall)->ensureWidgetVisible(renderer->widgetOf(*c));
        EXPECT_TRUE(view.contains(inSight(tall, *c))) << c->name() << "(" << c->index() << ") cannot be scrolled to";
    }
}

TEST_F(SubWindowFit, AWindowThatFitsShowsWholeWhereItsFormPlacedIt) {
    sizeMain(1024, 768);
    open(shortOne);
    ASSERT_NE(sub(shortOne), nullptr);
    EXPECT_EQ(sub(shortOne)->pos(), QPoint(40, 40));
    EXPECT_EQ(scroll(shortOne)->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll(shortOne)->horizontalScrollBar()->maximum(), 0);
    const QRect view = scroll(shortOne)->viewport()->rect();
    EXPECT_TRUE(view.contains(inSight(shortOne, shortOne.Command_close))) << "grown to hold its controls";
}

TEST_F(SubWindowFit, AWindowThatWouldReachPastTheClientAreaMovesIntoIt) {
    sizeMain(1024, 768);
    renderer->input([&] { shortOne.move(900 * 15, 700 * 15, 3000, 1500); });
    open(shortOne);
    EXPECT_TRUE(clientArea().contains(sub(shortOne)->geometry()));
    EXPECT_EQ(scroll(shortOne)->verticalScrollBar()->maximum(), 0);
}

TEST_F(SubWindowFit, TheFocusMovingOutOfSightScrollsTheControlIntoIt) {
    sizeMain(800, 600);
    open(tall);
    const QRect view = scroll(tall)->viewport()->rect();
    EXPECT_TRUE(view.contains(inSight(tall, tall.Command_ok))) << "the first in the tab order has the focus";
    renderer->input([&] { tall.boxes.front().setFocus(); });
    EXPECT_TRUE(view.contains(inSight(tall, tall.boxes.front())));
    EXPECT_FALSE(view.contains(inSight(tall, tall.boxes.back())));
    renderer->input([&] { tall.boxes.back().setFocus(); });
    EXPECT_TRUE(view.contains(inSight(tall, tall.boxes.back())));
}

TEST_F(SubWindowFit, AHiddenProgressBarKeepsItsPlace) {
    sizeMain(1024, 768);
    open(shortOne);
    open(placed);
    const QRect button = inSight(shortOne, shortOne.Command_ok);
    const QSize laidOut = sub(shortOne)->size();
    const QSize byTwips = sub(placed)->size();
    EXPECT_EQ(scroll(placed)->verticalScrollBar()->maximum(), 0);
    renderer->input([&] {
        shortOne.ProgressBar1.setVisible(true);
        placed.ProgressBar1.setVisible(true);
    });
    QApplication::processEvents();
    EXPECT_TRUE(renderer->widgetOf(shortOne.ProgressBar1)->isVisible());
    EXPECT_EQ(inSight(shortOne, shortOne.Command_ok), button) << "showing the bar moves the buttons";
    EXPECT_EQ(sub(shortOne)->size(), laidOut);
    EXPECT_EQ(sub(placed)->size(), byTwips) << "the placed bar's room was there before";
    EXPECT_TRUE(scroll(placed)->viewport()->rect().contains(inSight(placed, placed.ProgressBar1)));
}

TEST_F(SubWindowFit, AFooterStaysInSightWhereTheRestScrolls) {
    sizeMain(800, 600);
    open(tallFooted);
    ASSERT_NE(scroll(tallFooted), nullptr);
    QScrollBar* bar = scroll(tallFooted)->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0) << "the lines scroll";
    EXPECT_EQ(sub(tallFooted)->height(), clientArea().height()) << "the window takes the height it can";
    const QRect window = sub(tallFooted)->rect();
    const QRect view = inWindow(tallFooted, scroll(tallFooted)->viewport());
    const platform::Control* footer[] = {&tallFooted.Command_ok, &tallFooted.Command_close};
    std::map<const platform::Control*, QRect> at;
    for (const platform::Control* c : footer) {
        at[c] = inWindow(tallFooted, *c);
        EXPECT_TRUE(window.contains(at[c])) << c->name() << " lies outside its window";
        EXPECT_GE(at[c].top(), view.bottom()) << c->name() << " lies in the scrolling part";
        EXPECT_TRUE(clickable(tallFooted, *c)) << c->name() << " is covered";
    }
    EXPECT_TRUE(clientArea().contains(sub(tallFooted)->geometry()));
    // To the last line and back to a button: the buttons stay put, and
    // the focus on one of them scrolls nothing.
    renderer->input([&] { tallFooted.boxes.back().setFocus(); });
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(scroll(tallFooted)->viewport()->rect().contains(inSight(tallFooted, tallFooted.boxes.back())));
    renderer->input([&] { tallFooted.Command_ok.setFocus(); });
    EXPECT_EQ(bar->value(), bar->maximum()) << "the focus on a footer button scrolled the lines";
    for (const platform::Control* c : footer) EXPECT_EQ(inWindow(tallFooted, *c), at[c]) << c->name() << " moved";
}

TEST_F(SubWindowFit, AFooterStandsRightUnderItsControlsWhereAllFit) {
    sizeMain(1024, 768);
    open(shortFooted);
    open(shortOne);
    EXPECT_EQ(scroll(shortFooted)->verticalScrollBar()->maximum(), 0);
    // The same lines without a footer: the buttons stand as far under the
    // last line, give or take the layout's spacing.
    const auto below = [&](const Lines& form) {
        return inWindow(form, form.Command_ok).top() - inWindow(form, form.boxes.back()).bottom();
    };
    EXPECT_GT(below(shortFooted), 0);
    EXPECT_NEAR(below(shortFooted), below(shortOne), 12);
    EXPECT_TRUE(clickable(shortFooted, shortFooted.Command_close));
    // Showing the footer's bar moves nothing.
    const QRect button = inWindow(shortFooted, shortFooted.Command_ok);
    const QSize size = sub(shortFooted)->size();
    renderer->input([&] { shortFooted.ProgressBar1.setVisible(true); });
    QApplication::processEvents();
    EXPECT_TRUE(renderer->widgetOf(shortFooted.ProgressBar1)->isVisible());
    EXPECT_EQ(inWindow(shortFooted, shortFooted.Command_ok), button);
    EXPECT_EQ(sub(shortFooted)->size(), size);
}

TEST_F(SubWindowFit, AFooterOfPlacedControlsStandsWhereItsFormPlacedIt) {
    sizeMain(1024, 768);
    open(placedFooter);
    ASSERT_NE(scroll(placedFooter), nullptr);
    EXPECT_EQ(scroll(placedFooter)->verticalScrollBar()->maximum(), 0);
    // Where the controls start: the client's corner in the window.
    const QPoint origin = inWindow(placedFooter, scroll(placedFooter)->widget()).topLeft();
    const auto designTop = [&](int twips) { return origin.y() + shell::Twips::toPixels(twips); };
    EXPECT_EQ(inWindow(placedFooter, placedFooter.Command_ok).top(), designTop(3120));
    EXPECT_EQ(inWindow(placedFooter, placedFooter.Command_close).top(), designTop(3120));
    EXPECT_EQ(inWindow(placedFooter, placedFooter.Command_close).left(),
              origin.x() + shell::Twips::toPixels(1440));
    EXPECT_GT(sub(placedFooter)->height(), inWindow(placedFooter, placedFooter.Command_ok).bottom() + 100)
        << "the window keeps the height its form gave it, below the footer";
    const QRect button = inWindow(placedFooter, placedFooter.Command_ok);
    renderer->input([&] { placedFooter.ProgressBar1.setVisible(true); });
    QApplication::processEvents();
    EXPECT_EQ(inWindow(placedFooter, placedFooter.ProgressBar1).top(), designTop(2700));
    EXPECT_EQ(inWindow(placedFooter, placedFooter.Command_ok), button) << "showing the bar moved the buttons";
}

TEST_F(SubWindowFit, AFooterOfPlacedControlsStaysInSightWhereTheRestCannotFit) {
    sizeMain(1024, 150);
    open(placedFooter);
    EXPECT_TRUE(clientArea().contains(sub(placedFooter)->geometry()));
    EXPECT_GT(scroll(placedFooter)->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(sub(placedFooter)->rect().contains(inWindow(placedFooter, placedFooter.Command_close)));
    EXPECT_TRUE(clickable(placedFooter, placedFooter.Command_close));
}

TEST_F(SubWindowFit, OpenWindowsFitTheClientAreaAgainWhenItShrinksAndGrows) {
    sizeMain(1024, 768);
    open(shortFooted);
    open(tall);
    const QSize fitted = sub(shortFooted)->size();
    EXPECT_EQ(scroll(shortFooted)->verticalScrollBar()->maximum(), 0);
    // The user makes the main window smaller: no gesture reaches the model.
    renderer->mainWindow()->setGeometry(0, 0, 300, 120);
    QApplication::processEvents();
    for (const Lines* form : {&shortFooted, &tall}) {
        EXPECT_TRUE(clientArea().contains(sub(*form)->geometry())) << form->name() << " reaches out of the area";
        EXPECT_GT(scroll(*form)->verticalScrollBar()->maximum(), 0) << form->name() << "'s lines do not scroll";
    }
    for (const platform::Control* c : {&shortFooted.Command_ok, &shortFooted.Command_close}) {
        EXPECT_TRUE(sub(shortFooted)->rect().contains(inWindow(shortFooted, *c))) << c->name() << " is out of sight";
        EXPECT_TRUE(clickable(shortFooted, *c)) << c->name() << " is covered";
    }
    // Larger again: the window shows its lines whole, as when it opened.
    renderer->mainWindow()->setGeometry(0, 0, 1024, 768);
    QApplication::processEvents();
    EXPECT_EQ(sub(shortFooted)->height(), fitted.height());
    EXPECT_GE(sub(shortFooted)->width(), fitted.width());
    EXPECT_EQ(scroll(shortFooted)->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll(shortFooted)->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(clientArea().contains(sub(tall)->geometry()));
}

TEST_F(SubWindowFit, AFrameWithAPlacedEditorKeepsItsLinesRoom) {
    sizeMain(1024, 768);
    open(framed);
    QWidget* frame = renderer->widgetOf(framed.Frame1);
    for (const platform::Label& line : framed.labels) {
        QWidget* w = renderer->widgetOf(line);
        EXPECT_TRUE(frame->rect().contains(QRect(w->mapTo(frame, QPoint(0, 0)), w->size())))
            << "line " << line.index() << " is cut off by its frame";
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << "line " << line.index() << " is squeezed";
    }
}

TEST_F(SubWindowFit, TakingTheRendererDownActivatesNoWindow) {
    sizeMain(1024, 768);
    open(shortOne);
    open(tall);
    ASSERT_EQ(services.windows.activeChild(), &tall);
    const int tallBefore = tall.activations;
    const int shortBefore = shortOne.activations;
    renderer.reset();
    EXPECT_EQ(tall.activations, tallBefore);
    EXPECT_EQ(shortOne.activations, shortBefore);
}

}  // namespace
