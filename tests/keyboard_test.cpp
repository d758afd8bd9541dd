// The keys an edit field keeps for its own editing.
#include "shell/keyboard.h"

#include <gtest/gtest.h>

namespace rw {
namespace {

// The table expects exactly Ctrl+X, C, V, A and Z without Alt to stay with an edit field; Ctrl+O,
// B and S go on to their commands, a bare letter is typing, and adding Alt to Ctrl+X takes it from
// the field.
TEST(Keyboard, EditFieldsKeepCutCopyPasteSelectAllAndUndo)
{
    struct Case {
        const char* name;
        int key;
        bool control;
        bool alt;
        bool editing;
    };
    const Case cases[] = {
        {"Ctrl+X cuts, not Extend", 'X', true, false, true},
        {"Ctrl+C", 'C', true, false, true},
        {"Ctrl+V", 'V', true, false, true},
        {"Ctrl+A", 'A', true, false, true},
        {"Ctrl+Z", 'Z', true, false, true},
        {"Ctrl+O stays Open", 'O', true, false, false},
        {"Ctrl+B stays Build", 'B', true, false, false},
        {"Ctrl+S stays Save", 'S', true, false, false},
        {"X alone is typing", 'X', false, false, false},
        {"Ctrl+Alt+X", 'X', true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsEditingShortcut(c.key, c.control, c.alt), c.editing);
    }
}

}  // namespace
}  // namespace rw
