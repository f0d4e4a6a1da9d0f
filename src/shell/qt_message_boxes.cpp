#include "shell/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace shell {

void QtMessageBoxes::show(const std::string& text, const std::string& title, platform::MsgIcon icon) {
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    if (icon == platform::MsgIcon::Exclamation) qtIcon = QMessageBox::Warning;
    if (icon == platform::MsgIcon::Information) qtIcon = QMessageBox::Information;
    QWidget* parent = owner_ ? owner_.data() : QApplication::activeWindow();
    QMessageBox box(qtIcon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // texts are shown as they are, never as markup
    box.setWindowModality(Qt::ApplicationModal);
    const OpenBox open(*this);
    box.exec();
}

}  // namespace shell
