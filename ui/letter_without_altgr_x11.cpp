#include "letter_without_altgr.h"

#include <QChar>
#include <QGuiApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace {

struct ContextUnref {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapUnref {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};

// The group (the layout of several, e.g. "us,pl") lies in bits 13 and 14 of
// an X key event's state.
constexpr int kGroupShift = 13;
constexpr quint32 kGroupMask = 3;

} // namespace

int letterWithoutAltGr(const QKeyEvent& keyDown)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || keyDown.nativeScanCode() == 0)
        return 0;
    // Read afresh for each key that asks: the layout may have changed since
    // (setxkbmap, the desktop's layout switch), and only letters with AltGr
    // ask, which the lanes' keys are only by mistake.
    const std::unique_ptr<xkb_context, ContextUnref> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (!context ||
        !xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return 0;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0)
        return 0;
    const std::unique_ptr<xkb_keymap, KeymapUnref> keymap(
        xkb_x11_keymap_new_from_device(context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return 0;
    const xkb_keycode_t key = keyDown.nativeScanCode();
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap.get(), key);
    if (layouts == 0)
        return 0;
    const xkb_layout_index_t group = ((keyDown.nativeModifiers() >> kGroupShift) & kGroupMask) % layouts;
    const xkb_keysym_t* symbols = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap.get(), key, group, 0, &symbols) != 1)
        return 0;
    const char32_t letter = QChar::toUpper(xkb_keysym_to_utf32(symbols[0]));
    return letter >= U'A' && letter <= U'Z' ? static_cast<int>(letter) : 0;
}
