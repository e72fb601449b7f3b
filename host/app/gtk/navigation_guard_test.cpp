#include "navigation_guard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace lumbrasa::gtk {
namespace {

using ::testing::ElementsAre;

// A menu entry by its stock action; a separator has none.
using Entry = std::optional<WebKitContextMenuAction>;
constexpr Entry separator = std::nullopt;

struct MenuUnref {
  void operator()(WebKitContextMenu* menu) const { g_object_unref(menu); }
};

std::unique_ptr<WebKitContextMenu, MenuUnref> menuOf(const std::vector<Entry>& entries) {
  std::unique_ptr<WebKitContextMenu, MenuUnref> menu(webkit_context_menu_new());
  for (const Entry& entry : entries) {
    webkit_context_menu_append(menu.get(), entry ? webkit_context_menu_item_new_from_stock_action(*entry)
                                                 : webkit_context_menu_item_new_separator());
  }
  return menu;
}

std::vector<Entry> actionsOf(WebKitContextMenu* menu) {
  std::vector<Entry> actions;
  for (GList* entry = webkit_context_menu_get_items(menu); entry != nullptr; entry = entry->next) {
    auto* item = WEBKIT_CONTEXT_MENU_ITEM(entry->data);
    actions.push_back(webkit_context_menu_item_is_separator(item)
                          ? separator
                          : Entry(webkit_context_menu_item_get_stock_action(item)));
  }
  return actions;
}

TEST(RemoveLeavingEntries, DropsNewWindowAndDownloadEntriesOfALink) {
  const auto menu = menuOf(
      {WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK, WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW,
       WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK, WEBKIT_CONTEXT_MENU_ACTION_COPY_LINK_TO_CLIPBOARD,
       separator, WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW,
       WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK, separator,
       WEBKIT_CONTEXT_MENU_ACTION_COPY_IMAGE_TO_CLIPBOARD});

  removeLeavingEntries(menu.get());

  EXPECT_THAT(actionsOf(menu.get()), ElementsAre(WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK,
                                                 WEBKIT_CONTEXT_MENU_ACTION_COPY_LINK_TO_CLIPBOARD, separator,
                                                 WEBKIT_CONTEXT_MENU_ACTION_COPY_IMAGE_TO_CLIPBOARD));
}

TEST(RemoveLeavingEntries, KeepsTheEditingEntriesOfAnEditableField) {
  const std::vector<Entry> editing = {WEBKIT_CONTEXT_MENU_ACTION_CUT,
                                      WEBKIT_CONTEXT_MENU_ACTION_COPY,
                                      WEBKIT_CONTEXT_MENU_ACTION_PASTE,
                                      WEBKIT_CONTEXT_MENU_ACTION_DELETE,
                                      separator,
                                      WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL,
                                      separator,
                                      WEBKIT_CONTEXT_MENU_ACTION_INPUT_METHODS};
  const auto menu = menuOf(editing);

  removeLeavingEntries(menu.get());

  EXPECT_EQ(actionsOf(menu.get()), editing);
}

TEST(RemoveLeavingEntries, LeavesNoSeparatorAtAnEndOrBesideAnother) {
  const auto menu = menuOf(
      {WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW, separator, WEBKIT_CONTEXT_MENU_ACTION_COPY,
       separator, WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK, separator,
       WEBKIT_CONTEXT_MENU_ACTION_PASTE, separator, WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK});

  removeLeavingEntries(menu.get());

  EXPECT_THAT(actionsOf(menu.get()),
              ElementsAre(WEBKIT_CONTEXT_MENU_ACTION_COPY, separator, WEBKIT_CONTEXT_MENU_ACTION_PASTE));
}

}  // namespace
}  // namespace lumbrasa::gtk
