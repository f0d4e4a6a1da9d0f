/*
 * Turns each call into one input action posted on the scheduler with zero delay, then advances by
 * zero so the action runs before the call returns, behind whatever was already due. Grid gestures
 * call the grid's own user methods from the posted action instead of the input layer.
 */
#include "support/user_driver.h"

#include "platform/user_input.h"

namespace in = platform::input;

void UserDriver::gesture(const std::function<void()>& action) {
    scheduler_.postAfter(0, action);
    scheduler_.advance(0);
}

void UserDriver::click(platform::Control& target) {
    gesture([&] { in::click(target); });
}

void UserDriver::doubleClick(platform::Control& target) {
    gesture([&] { in::doubleClick(target); });
}

void UserDriver::type(platform::Control& target, const std::string& utf8) {
    // Decodes UTF-8 by its lead byte: 0xF0 and up takes three continuation bytes, 0xE0 two, 0xC0
    // one, and any other byte stands alone; for é (C3 A9) extra is 1, cp starts at 0x03 and
    // becomes (0x03 << 6) | 0x29 = 0xE9.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : extra == 1 ? (b & 0x1F) : b;
        ++i;
        // A sequence cut off by the end of the string keeps the bits read so far and never reads
        // past the end.
        for (int k = 0; k < extra && i < utf8.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        const int keyAscii = static_cast<int>(cp);
        // Each code point is a gesture of its own, so events that fall due between keys run
        // between them; keyAscii is copied because the loop moves on.
        gesture([&target, keyAscii] { in::typeChar(target, keyAscii); });
    }
}

void UserDriver::key(platform::Control& target, int keyCode, bool shift) {
    gesture([&target, keyCode, shift] { in::key(target, keyCode, shift); });
}

void UserDriver::paste(platform::TextEditControl& target, const std::string& text, bool byCtrlV) {
    gesture([&target, text, byCtrlV] { in::paste(target, text, byCtrlV); });
}

void UserDriver::selectAll(platform::TextEditControl& target) {
    gesture([&] { in::selectAll(target); });
}

void UserDriver::pick(platform::ComboBox& combo, int index) {
    gesture([&combo, index] { in::pick(combo, index); });
}

void UserDriver::focus(platform::Control& target) {
    gesture([&] { in::focus(target); });
}

void UserDriver::chooseMenu(platform::MenuItem& item) {
    gesture([&] { in::chooseMenu(item); });
}

bool UserDriver::closeBox(platform::Form& form) {
    bool closed = false;
    // closed is captured by reference and set inside gesture, which runs the action before
    // returning, so the value read next is the action's result.
    gesture([&] { closed = in::closeBox(form); });
    return closed;
}

void UserDriver::activate(platform::Form& form) {
    gesture([&] { in::activate(form); });
}

void UserDriver::selectTab(platform::TabStrip& strip, int index) {
    gesture([&strip, index] { in::selectTab(strip, index); });
}

void UserDriver::accessKey(platform::Form& form, char key) {
    gesture([&form, key] { in::accessKey(form, key); });
}

void UserDriver::clickCell(platform::Grid& grid, int row, int col) {
    gesture([&grid, row, col] { grid.userPress(row, col); });
}

void UserDriver::doubleClickCell(platform::Grid& grid, int row, int col) {
    gesture([&grid, row, col] { grid.userDoubleClick(row, col); });
}

void UserDriver::gridKey(platform::Grid& grid, int keyCode) {
    gesture([&grid, keyCode] { grid.userKey(keyCode); });
}

void UserDriver::scroll(platform::Grid& grid, int topRow, int leftCol) {
    gesture([&grid, topRow, leftCol] { grid.userScroll(topRow, leftCol); });
}
