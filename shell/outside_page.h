// The game's own outside pages (its store page, the maker's developer page, the privacy policy
// and four social pages), read from content/data/links.json, and leaving the game for one of them.
#pragma once

#include <array>
#include <string>

struct OutsideLinks {
  // The store's app-details address up to its "id=", to which the package identifier is added.
  std::string storePage = "https://example.com/forno/store/details?id=";
  std::string packageId = "com.vorozedo.forno";
  std::string developerPage = "https://example.com/forno/more-games";
  std::array<std::string, 4> socialPages{"https://example.com/forno/social/1", "https://example.com/forno/social/2",
                                         "https://example.com/forno/social/3", "https://example.com/forno/social/4"};

  std::string privacyPage = "https://example.com/forno/privacy";
  // The picture the menu's tips screen fetches over its placeholder; empty fetches none.
  std::string menuPicture;

  // The page a text's link names ("privacy", "developer", "store"), else NAME itself.
  std::string PageNamed(const std::string& name) const;
  std::string StorePageOfApp() const { return storePage.empty() ? std::string() : storePage + packageId; }

  static constexpr const char* kFile = "data/links.json";
  // The file's pages; a field that is not an https address is refused with one line naming it.
  static OutsideLinks Load() { return LoadFrom(kFile); }
  // From the file at PATH (under the content folder when relative), named as kFile in messages.
  static OutsideLinks LoadFrom(const std::string& path);
};

// Marks the app paused internally: the player is about to leave it (a web page, the store, its
// review sheet), and coming back is not a new session for the adverts.
void MarkLeavingApp();

// Opens URL in the system's browser: the app is marked paused internally first, so coming back
// is not taken for a new session. Anything but a web page is refused by the application.
void OpenOutsidePage(const std::string& url);
