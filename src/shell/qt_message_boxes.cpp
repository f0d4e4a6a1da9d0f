/*
 * Shows a blocking message box. Any icon other than the two matched here shows none. The box is
 * parented to the main window when an attached renderer has one, and otherwise to the active
 * window.
 */
#include "shell/qt_message_boxes.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include "shell/renderer.h"

namespace shell {

void QtMessageBoxes::show(const std::string& text, const std::string& title, platform::MsgIcon icon) {
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    if (icon == platform::MsgIcon::Exclamation) qtIcon = QMessageBox::Warning;
    if (icon == platform::MsgIcon::Information) qtIcon = QMessageBox::Information;
    QWidget* parent = QApplication::activeWindow();
    if (renderer_) {
        // Done before the box opens, so the windows show the model's latest state behind it.
        renderer_->afterActivity();
        if (renderer_->mainWindow()) parent = renderer_->mainWindow();
    }
    QMessageBox box(qtIcon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // texts are shown as they are, never as markup
    box.setWindowModality(Qt::ApplicationModal);
    const OpenBox open(*this);
    box.exec();
}

}  // namespace shell
