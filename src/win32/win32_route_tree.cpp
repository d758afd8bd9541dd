// Route tree and leg tabs of the main dialog.
#include "win32/win32_route_tree.h"

#include <algorithm>
#include <string>

#include "resources/resource.h"
#include "shell/dpi_rules.h"
#include "win32/dpi.h"

namespace rw {
namespace {

// A TreeItem from the control carries its HTREEITEM as an integer, with 0 for none. Items handed
// out while held are places in noted_ plus one, so only items the control returned may pass
// through Handle.
HTREEITEM Handle(TreeItem item) { return reinterpret_cast<HTREEITEM>(item); }
TreeItem Item(LRESULT handle) { return static_cast<TreeItem>(handle); }

}  // namespace

// The image list is made and kept here, and the control is only given its handle, so it is
// destroyed here.
Win32RouteTree::~Win32RouteTree()
{
    if (images_ != nullptr) {
        ImageList_Destroy(images_);
    }
}

// Clearing changed_ lets a Hold followed by a Release with no calls between them leave the control
// untouched.
void Win32RouteTree::Hold()
{
    held_ = true;
    changed_ = false;
    imagesNoted_ = false;
    noted_.clear();
}

// held_ is cleared first so the replayed calls reach the control. The replay deletes everything
// the control had, even if no DeleteAllItems was noted. It then sets the images and inserts the
// notes in order. A parent is always noted before its children, so shown[] already holds its
// handle: with notes A (parent 0) and B (parent 1), A goes to the root as hA, and B goes under
// shown[0], which is hA.
void Win32RouteTree::Release()
{
    if (!held_) {
        return;
    }
    held_ = false;
    if (!changed_) {
        return;
    }
    DeleteAllItems();
    if (imagesNoted_) {
        UseRouteImages();
    }
    std::vector<TreeItem> shown(noted_.size(), 0);
    for (std::size_t i = 0; i < noted_.size(); ++i) {
        const Noted& n = noted_[i];
        const TreeItem parent = n.parent == 0 ? 0 : shown[n.parent - 1];
        shown[i] = InsertTreeItem(parent, n.text, n.image);
    }
    noted_.clear();
}

// While held, dropping the notes and setting changed_ makes Release empty the control even when
// nothing else is noted; TVI_ROOT deletes every item.
void Win32RouteTree::DeleteAllItems()
{
    if (held_) {
        noted_.clear();
        imagesNoted_ = false;
        changed_ = true;
        return;
    }
    SendMessageA(*tree_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
}

void Win32RouteTree::UseRouteImages()
{
    if (held_) {
        imagesNoted_ = true;
        changed_ = true;
        return;
    }
    SetImages();
}

// 25 places are the strip's 24 images plus the leg icon, so the icon follows the strip. If the
// strip fails to load, the icon takes place 0 instead. If the list can't be made, the tree is
// given none and shows no pictures.
void Win32RouteTree::SetImages()
{
    // Made once a size: the strip of 24 point images, then the leg icon.
    if (images_ == nullptr) {
        const int size = ImageSizeAtStep(kRouteStrip.designSize, step_);
        images_ = ImageList_Create(size, size, ILC_COLOR4 | ILC_MASK, 25, 1);
        if (images_ == nullptr) {
            return;
        }
        if (const HBITMAP strip = LoadStripBitmap(*instance_, kRouteStrip, step_)) {
            ImageList_Add(images_, strip, nullptr);
            DeleteObject(strip);
        }
        if (const HICON leg = static_cast<HICON>(
                LoadImageA(*instance_, MAKEINTRESOURCEA(IDI_LEG), IMAGE_ICON, size, size, 0))) {
            ImageList_AddIcon(images_, leg);
            DestroyIcon(leg);
        }
    }
    SendMessageA(*tree_, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images_));
}

// The list is taken from the control before it is destroyed, so the control never holds a
// destroyed handle. It is rebuilt only if the tree showed pictures; otherwise the next
// UseRouteImages builds it at the new size. While held, UseRouteImages only notes, so the rebuild
// waits for Release.
void Win32RouteTree::SetImageStep(int step)
{
    if (step == step_) {
        return;
    }
    step_ = step;
    const bool shown = *tree_ != nullptr &&
                       SendMessageA(*tree_, TVM_GETIMAGELIST, TVSIL_NORMAL, 0) != 0;
    if (images_ != nullptr) {
        if (shown) {
            SendMessageA(*tree_, TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
        }
        ImageList_Destroy(images_);
        images_ = nullptr;
    }
    if (shown) {
        UseRouteImages();
    }
}

// While held, the returned size after the push is the new note's place + 1. The text is copied
// because pszText is a non-const pointer and a string_view need not end in a terminator.
TreeItem Win32RouteTree::InsertTreeItem(TreeItem parent, std::string_view text, int image)
{
    if (held_) {
        noted_.push_back({parent, std::string(text), image});
        changed_ = true;
        return noted_.size();
    }
    std::string copy(text);
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent == 0 ? TVI_ROOT : Handle(parent);
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = copy.data();
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
    return Item(SendMessageA(*tree_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

// Release does not repaint, so a caller that wants the replay painted at once calls Repaint after
// it.
void Win32RouteTree::Repaint()
{
    if (held_) {
        return;
    }
    InvalidateRect(*tree_, nullptr, TRUE);
    UpdateWindow(*tree_);
}

// No item is selected in the noted list, so 0.
TreeItem Win32RouteTree::SelectedItem()
{
    if (held_) {
        return 0;
    }
    return Item(SendMessageA(*tree_, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

TreeItem Win32RouteTree::FirstRootItem()
{
    if (held_) {
        return noted_.empty() ? 0 : 1;
    }
    return Item(SendMessageA(*tree_, TVM_GETNEXTITEM, TVGN_ROOT, 0));
}

// Children are noted after their parent, so the search starts just past the parent's place. With
// notes A(0), B(1), C(0), FirstChild(1) finds B at index 1 and returns 2; FirstChild(0) returns 1.
TreeItem Win32RouteTree::FirstChild(TreeItem item)
{
    if (held_) {
        for (std::size_t i = item; i < noted_.size(); ++i) {
            if (noted_[i].parent == item) {
                return i + 1;
            }
        }
        return 0;
    }
    return Item(SendMessageA(*tree_, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(Handle(item))));
}

// The search starts just past the item and looks for a note with the same parent. With notes A(0),
// B(1), C(0), NextSibling(1) skips B, whose parent is 1, and returns 3 for C.
TreeItem Win32RouteTree::NextSibling(TreeItem item)
{
    if (held_) {
        if (item == 0 || item > noted_.size()) {
            return 0;
        }
        for (std::size_t i = item; i < noted_.size(); ++i) {
            if (noted_[i].parent == noted_[item - 1].parent) {
                return i + 1;
            }
        }
        return 0;
    }
    return Item(SendMessageA(*tree_, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(Handle(item))));
}

void Win32RouteTree::Expand(TreeItem item, bool expand)
{
    // Nothing shows while held; the branches show closed afterwards.
    if (held_) {
        return;
    }
    SendMessageA(*tree_, TVM_EXPAND, expand ? TVE_EXPAND : TVE_COLLAPSE,
                 reinterpret_cast<LPARAM>(Handle(item)));
}

// The tab control is only given the list's handle, so the list is destroyed here.
Win32LegTabs::~Win32LegTabs()
{
    if (images_ != nullptr) {
        ImageList_Destroy(images_);
    }
}

void Win32LegTabs::Hold()
{
    held_ = true;
    changed_ = false;
    iconNoted_ = false;
    noted_.clear();
}

// Each note is inserted at its own index, so the tabs end in the order the notes were kept.
void Win32LegTabs::Release()
{
    if (!held_) {
        return;
    }
    held_ = false;
    if (!changed_) {
        return;
    }
    DeleteAllTabs();
    if (iconNoted_) {
        UseLegIcon();
    }
    for (std::size_t i = 0; i < noted_.size(); ++i) {
        InsertTab(static_cast<int>(i), noted_[i]);
    }
    noted_.clear();
}

void Win32LegTabs::DeleteAllTabs()
{
    if (held_) {
        noted_.clear();
        iconNoted_ = false;
        changed_ = true;
        return;
    }
    SendMessageA(*tabs_, TCM_DELETEALLITEMS, 0, 0);
}

void Win32LegTabs::UseLegIcon()
{
    if (held_) {
        iconNoted_ = true;
        changed_ = true;
        return;
    }
    SetIcon();
}

// A size of 0 takes the system's small-icon metrics. The list holds a single image at place 0,
// which InsertTab gives every tab.
void Win32LegTabs::SetIcon()
{
    if (images_ == nullptr) {
        const int width = iconSize_ > 0 ? iconSize_ : GetSystemMetrics(SM_CXSMICON);
        const int height = iconSize_ > 0 ? iconSize_ : GetSystemMetrics(SM_CYSMICON);
        images_ = ImageList_Create(width, height, ILC_COLOR16 | ILC_MASK, 1, 1);
        if (images_ == nullptr) {
            return;
        }
        if (const HICON leg = static_cast<HICON>(
                LoadImageA(*instance_, MAKEINTRESOURCEA(IDI_LEG), IMAGE_ICON, width, height, 0))) {
            ImageList_AddIcon(images_, leg);
            DestroyIcon(leg);
        }
    }
    SendMessageA(*tabs_, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
}

// As in SetImageStep, the list is detached from the tabs before it is destroyed, and it is rebuilt
// only if the tabs showed it.
void Win32LegTabs::SetIconSize(int pixels)
{
    if (pixels == iconSize_) {
        return;
    }
    iconSize_ = pixels;
    const bool shown = *tabs_ != nullptr && SendMessageA(*tabs_, TCM_GETIMAGELIST, 0, 0) != 0;
    if (images_ != nullptr) {
        if (shown) {
            SendMessageA(*tabs_, TCM_SETIMAGELIST, 0, 0);
        }
        ImageList_Destroy(images_);
        images_ = nullptr;
    }
    if (shown) {
        UseLegIcon();
    }
}

// While held, the index is clamped to the noted range: -3 becomes 0, and 9 with two notes becomes
// 2, the end.
void Win32LegTabs::InsertTab(int index, std::string_view text)
{
    if (held_) {
        // The Build inserts each leg's tab at the end, in leg order.
        const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)),
                                                     noted_.size());
        noted_.insert(noted_.begin() + static_cast<std::ptrdiff_t>(at), std::string(text));
        changed_ = true;
        return;
    }
    std::string copy(text);
    TCITEMA tab = {};
    tab.mask = TCIF_TEXT | TCIF_IMAGE;
    tab.pszText = copy.data();
    tab.iImage = 0;
    SendMessageA(*tabs_, TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&tab));
}

}  // namespace rw
