/*
 * Finds a key's Latin letter by asking the X server, at each call, for that one key's symbols and
 * taking the first letter among them.
 */
#include "qt/x11/X11.h"

#include "qt/x11/X11Connection.h"

#include <xcb/xcb.h>

#include <cstdlib>

char32_t LatinLetterOfKey(std::uint32_t keycode)
{
    xcb_connection_t* connection = X11Connection();
    // X key codes lie within 8 to 255; unchecked, the cast to 8 bits would turn 300 into 44.
    if (!connection || keycode < 8 || keycode > 255)
        return 0;
    const auto code = static_cast<xcb_keycode_t>(keycode);
    xcb_get_keyboard_mapping_reply_t* reply =
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, code, 1), nullptr);
    if (!reply)
        return 0;
    // The key's symbols in each of the layouts, unshifted and shifted: the
    // Latin letters' symbols are their ASCII codes.
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply);
    const int count = xcb_get_keyboard_mapping_keysyms_length(reply);
    char32_t letter = 0;
    // Symbols of other scripts are passed over; a 'q' after them gives 'A' + 16, which is 'Q', and
    // ends the search.
    for (int i = 0; i < count && !letter; ++i) {
        if (symbols[i] >= 'a' && symbols[i] <= 'z')
            letter = U'A' + (symbols[i] - 'a');
        else if (symbols[i] >= 'A' && symbols[i] <= 'Z')
            letter = symbols[i];
    }
    std::free(reply);
    return letter;
}
