// Which keys belong to the focused control rather than to the program's
// shortcuts.
#pragma once

namespace rw {

// Whether a key pressed in an edit field is the field's own editing: Ctrl
// with X (cut), C (copy), V (paste), A (select all) or Z (undo), with or
// without Shift but without Alt. The program's shortcuts on those keys
// (Ctrl+X, Extend) work everywhere else. virtualKey is a letter's capital.
bool IsEditingShortcut(int virtualKey, bool control, bool alt);

}  // namespace rw
