// The main dialog's route tree and leg tabs for the Build.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/route_tree.h"

namespace rw {

// While a batch holds them, the tree and the tabs only note what they would
// show; on release they show the last of it, once. Each item a control
// takes costs it measuring and, under Wine, a trip to the display: a batch
// of many plans need not pay that for every plan.
class Win32RouteTree : public RouteTree {
public:
    Win32RouteTree(const HWND* tree, const HINSTANCE* instance) : tree_(tree), instance_(instance) {}
    ~Win32RouteTree() override;

    void Hold();
    void Release();

    void DeleteAllItems() override;
    void UseRouteImages() override;
    TreeItem InsertTreeItem(TreeItem parent, std::string_view text, int image) override;
    void Repaint() override;
    TreeItem SelectedItem() override;
    TreeItem FirstRootItem() override;
    TreeItem FirstChild(TreeItem item) override;
    TreeItem NextSibling(TreeItem item) override;
    void Expand(TreeItem item, bool expand) override;

    // The pictures drawn for this step (0, 1, 2: 100, 150, 200 % text
    // size); a tree that shows pictures gets the new ones at once.
    void SetImageStep(int step);

private:
    // An item noted while held; its handle is its place in the list + 1.
    struct Noted {
        TreeItem parent;
        std::string text;
        int image;
    };
    void SetImages();

    const HWND* tree_;
    const HINSTANCE* instance_;
    HIMAGELIST images_ = nullptr;
    bool held_ = false;
    bool changed_ = false;  // the noted items differ from what the tree shows
    bool imagesNoted_ = false;
    std::vector<Noted> noted_;
    int step_ = 0;
};

class Win32LegTabs : public LegTabs {
public:
    Win32LegTabs(const HWND* tabs, const HINSTANCE* instance) : tabs_(tabs), instance_(instance) {}
    ~Win32LegTabs() override;

    void Hold();
    void Release();

    void DeleteAllTabs() override;
    void UseLegIcon() override;
    void InsertTab(int index, std::string_view text) override;

    // The leg icon at this small-icon size; tabs that show it get it at once.
    void SetIconSize(int pixels);

private:
    void SetIcon();

    const HWND* tabs_;
    const HINSTANCE* instance_;
    HIMAGELIST images_ = nullptr;
    bool held_ = false;
    bool changed_ = false;
    bool iconNoted_ = false;
    std::vector<std::string> noted_;
    int iconSize_ = 0;  // 0: the system's small-icon size
};

}  // namespace rw
