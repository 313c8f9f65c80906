#include "shell/outside_page.h"

#include "ads/ads_manager.h"
#include "engine/core/application.h"
#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace {

void ReadPage(const engine::DataFile& file, const std::string& field, std::string& page) {
  if (!file.Has(field)) return;
  const std::string read = file.String(field, page);
  if (read.starts_with("https://") && engine::Application::IsWebURL(read)) {
    page = read;
  } else {
    file.Complain(field, "is not an https address", page);
  }
}

}  // namespace

OutsideLinks OutsideLinks::LoadFrom(const std::string& path) {
  OutsideLinks links;
  const engine::DataFile file =
      engine::DataFile::Load(path.starts_with("/") ? path : engine::Content::Path(path), kFile);
  ReadPage(file, "storePage", links.storePage);
  links.packageId = file.String("packageId", links.packageId);
  ReadPage(file, "developerPage", links.developerPage);
  ReadPage(file, "privacyPage", links.privacyPage);
  if (!file.String("menuPicture", "").empty()) ReadPage(file, "menuPicture", links.menuPicture);
  for (size_t i = 0; i < links.socialPages.size(); ++i) {
    ReadPage(file, "socialPage" + std::to_string(i + 1), links.socialPages[i]);
  }
  return links;
}

std::string OutsideLinks::PageNamed(const std::string& name) const {
  if (name == "privacy") return privacyPage;
  if (name == "developer") return developerPage;
  if (name == "store") return StorePageOfApp();
  return name;
}

void MarkLeavingApp() {
  if (Quillborn::AdsManager* ads = Quillborn::AdsManager::Instance()) ads->SetAppPausedInternally();
}

void OpenOutsidePage(const std::string& url) {
  if (engine::Application::IsWebURL(url)) MarkLeavingApp();
  engine::Application::OpenURL(url);
}
