/*
 * Reads the settings of the paper, the bubble and the order manager from one JSON file, checking
 * each field against a range or a list of names. ReadFile loads the file and hands its "paper" and
 * "bubble" objects to ReadPaper and ReadBubble. Each of these starts from a default-made Settings
 * and passes every field's present value as the fallback, so the defaults are written only in the
 * settings structs.
 */
#include "game/customers/order_data.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace order_data {

using engine::Ease;

namespace {

// Canvas heights and offsets stay within a few screens of the 1080 x 1920 page.
constexpr float kFarthest = 4000;
// Seconds of one move, pop or pause.
constexpr float kShortest = 0.01f, kLongest = 5;
// Pictures between a thumb's width and a fifth of the page.
constexpr float kSmallestPicture = 20, kLargestPicture = 220;
// Bounds the paper's two paddings as well as the gaps in both picture rows.
constexpr float kWidestGap = 200;
// The bubble's open scale.
constexpr float kSmallestScale = 0.05f, kLargestScale = 4;

// clang-format off
constexpr std::array<std::pair<std::string_view, Ease>, 31> kEases{{
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
}};
// clang-format on

std::string_view EaseName(Ease ease) {
  // The reverse of the lookup in ReadEase, over the same table.
  for (const auto& [name, value] : kEases)
    if (value == ease) return name;
  // Reached only by an ease that kEases lacks. A new Ease needs an entry there, or a default of
  // that kind would turn into Linear on its way through ReadEase.
  return "Linear";
}

// An ease written by its name ("OutBack").
Ease ReadEase(const engine::DataFile& file, std::string_view field, Ease def) {
  // The default travels as a name because the field is text. When the field is absent, "OutBack"
  // comes back as its own default, matches in the loop and becomes OutBack again without a
  // complaint.
  const std::string defName(EaseName(def));
  const std::string name = file.String(field, defName);
  // The match is exact, capitals included: "outBack" is complained about and gives the default.
  for (const auto& [known, value] : kEases)
    if (name == known) return value;
  file.Complain(field, "is not an ease name such as Linear, OutBack or InOutQuad", defName);
  return def;
}

// The shortest time is 0.01, so a duration of zero is refused; pauses that may be zero call
// InRange themselves.
float Seconds(const engine::DataFile& file, std::string_view field, float def) {
  return file.InRange(field, kShortest, kLongest, def);
}

// The range runs both ways from zero, since hidden heights may lie below it, as the head's default
// of -300 does.
float Place(const engine::DataFile& file, std::string_view field, float def) {
  return file.InRange(field, -kFarthest, kFarthest, def);
}

Vorozedo::Order::Settings ReadPaper(const engine::DataFile& file) {
  Vorozedo::Order::Settings p;
  p.moveTime = Seconds(file, "moveTime", p.moveTime);
  p.ocultPos = Place(file, "ocultPos", p.ocultPos);
  p.shownPos = Place(file, "shownPos", p.shownPos);
  p.hiddenPosPaper = Place(file, "hiddenPosPaper", p.hiddenPosPaper);
  p.shownPosPaper = Place(file, "shownPosPaper", p.shownPosPaper);
  p.spacing = file.InRange("spacing", 0.0f, kWidestGap, p.spacing);
  p.paddingLeft = file.InRange("paddingLeft", 0.0f, kWidestGap, p.paddingLeft);
  p.paddingRight = file.InRange("paddingRight", 0.0f, kWidestGap, p.paddingRight);
  p.waitingLineTime = Seconds(file, "waitingLineTime", p.waitingLineTime);
  return p;
}

Vorozedo::OrderBubble::Settings ReadBubble(const engine::DataFile& file) {
  Vorozedo::OrderBubble::Settings b;
  // The lower bound is above zero, so an opened bubble always has some size.
  b.bubbleFinalScale = file.InRange("bubbleFinalScale", kSmallestScale, kLargestScale, b.bubbleFinalScale);
  b.bubbleScaleUpDuration = Seconds(file, "bubbleScaleUpDuration", b.bubbleScaleUpDuration);
  b.bubbleScaleUpEase = ReadEase(file, "bubbleScaleUpEase", b.bubbleScaleUpEase);
  b.initClientY = Place(file, "initClientY", b.initClientY);
  b.finalClientY = Place(file, "finalClientY", b.finalClientY);
  b.moveClientDuration = Seconds(file, "moveClientDuration", b.moveClientDuration);
  b.moveClientEase = ReadEase(file, "moveClientEase", b.moveClientEase);
  b.bubbleScaleDownDuration = Seconds(file, "bubbleScaleDownDuration", b.bubbleScaleDownDuration);
  b.bubbleScaleDownEase = ReadEase(file, "bubbleScaleDownEase", b.bubbleScaleDownEase);
  // Unlike the durations, the two delays may be 0: the ingredients then follow with no pause
  // between steps.
  b.delayToStartIngredients = file.InRange("delayToStartIngredients", 0.0f, kLongest, b.delayToStartIngredients);
  b.delayBetweenIngredients = file.InRange("delayBetweenIngredients", 0.0f, kLongest, b.delayBetweenIngredients);
  b.ingredientScaleUpDuration = Seconds(file, "ingredientScaleUpDuration", b.ingredientScaleUpDuration);
  b.ingredientScaleUpEase = ReadEase(file, "ingredientScaleUpEase", b.ingredientScaleUpEase);
  // PictureWidth compares with a strict "greater than", so 0 gives the smaller width to every
  // order with a topping, while kSlots gives it to none, as there are no more toppings than slots.
  b.changeSizeThreshold = file.InRange("changeSizeThreshold", 0, Vorozedo::OrderBubble::kSlots, b.changeSizeThreshold);
  b.defaultSize = file.InRange("defaultSize", kSmallestPicture, kLargestPicture, b.defaultSize);
  b.smallerSize = file.InRange("smallerSize", kSmallestPicture, kLargestPicture, b.smallerSize);
  b.spacing = file.InRange("spacing", 0.0f, kWidestGap, b.spacing);
  return b;
}

}  // namespace

Orders Read() { return ReadFile(engine::Content::Path("data/orders.json"), "data/orders.json"); }

Orders ReadFile(const std::string& path, const std::string& name) {
  Orders d;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  // A file that did not load leaves every setting at its default, so callers get usable values
  // without checking for failure.
  if (!file.loaded()) return d;
  d.paper = ReadPaper(file.Object("paper"));
  d.bubble = ReadBubble(file.Object("bubble"));
  // Read from the top level of the file, beside the "paper" and "bubble" objects, although it
  // belongs to the manager's settings.
  d.manager.fadeAlpha = file.InRange("fadeAlpha", 0.0f, 1.0f, d.manager.fadeAlpha);
  return d;
}

}  // namespace order_data
