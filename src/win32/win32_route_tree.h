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

private:
    void SetIcon();

    const HWND* tabs_;
    const HINSTANCE* instance_;
    HIMAGELIST images_ = nullptr;
    bool held_ = false;
    bool changed_ = false;
    bool iconNoted_ = false;
    std::vector<std::string> noted_;
};

}  // namespace rw
