// The keys of an edit field's own editing.
#include "shell/keyboard.h"

namespace rw {

bool IsEditingShortcut(int virtualKey, bool control, bool alt)
{
    if (!control || alt) {
        return false;
    }
    switch (virtualKey) {
        case 'X':
        case 'C':
        case 'V':
        case 'A':
        case 'Z': return true;
        default: return false;
    }
}

}  // namespace rw
