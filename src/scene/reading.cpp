#include "scene/reading.h"

#include <algorithm>
#include <array>

#include "mahjong/tile.h"
#include "text/mahjong_names.h"
#include "text/table.h"

namespace scene {

namespace {

constexpr std::array<std::string_view, 9> kNumerals{
    text::Key("reading.number.1"), text::Key("reading.number.2"), text::Key("reading.number.3"),
    text::Key("reading.number.4"), text::Key("reading.number.5"), text::Key("reading.number.6"),
    text::Key("reading.number.7"), text::Key("reading.number.8"), text::Key("reading.number.9")};
constexpr std::array<std::string_view, 3> kSuitNames{text::Key("reading.suit.m"), text::Key("reading.suit.p"),
                                                     text::Key("reading.suit.s")};

std::string TileWord(const mahjong::Tile& tile) {
  if (mahjong::IsHonor(tile.kind)) return text::KindName(tile.kind);
  const std::string_view number = text::Get(kNumerals[static_cast<std::size_t>(mahjong::NumberOf(tile.kind) - 1)]);
  const std::string_view suit = text::Get(kSuitNames[static_cast<std::size_t>(tile.kind / 9)]);
  const std::string word = text::Format("reading.suited", {{"number", number}, {"suit", suit}});
  return tile.red ? text::Format("reading.red", {{"tile", word}}) : word;
}

std::string_view MeldWord(art::MeldKind kind) {
  switch (kind) {
    case art::MeldKind::Chi: return text::Get("reading.meld.chi");
    case art::MeldKind::Pon: return text::Get("reading.meld.pon");
    case art::MeldKind::OpenKan: return text::Get("reading.meld.open_kan");
    case art::MeldKind::AddedKan: return text::Get("reading.meld.added_kan");
    case art::MeldKind::ClosedKan: return text::Get("reading.meld.closed_kan");
  }
  return "";
}

// The line breaks inside a block fall at phrase ends for the eye; read aloud, the block
// is one run of text.
std::string Unbroken(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '\n') out.push_back(c);
  }
  return out;
}

std::string FuText(int fu) { return text::Format("reading.fu", {{"n", std::to_string(fu)}}); }

void AddLine(std::string& out, const std::string& line) {
  if (line.empty()) return;
  if (!out.empty()) out += '\n';
  out += line;
}

std::string RowText(const art::TileRow& row) {
  std::string text;
  if (!row.concealed.empty()) text = TileWords(row.concealed);
  for (const art::Meld& meld : row.melds) {
    if (!text.empty()) text += text::Get("reading.group_separator");
    text += text::Format("reading.meld", {{"meld", MeldWord(meld.kind)}, {"tiles", TileWords(meld.tiles)}});
  }
  if (!row.winning.empty()) {
    if (!text.empty()) text += text::Get("reading.group_separator");
    text += text::Format("reading.winning", {{"tiles", TileWords(row.winning)}});
  }
  if (!row.caption.empty()) {
    text += '\n';
    text += Unbroken(row.caption);
  }
  return text;
}

std::string TableText(const art::Table& table) {
  std::string text;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    if (table.header && r == 0) continue;
    std::string line;
    for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
      if (!line.empty()) line += text::Get("reading.cell_separator");
      const bool named = table.header && !table.rows.empty() && c < table.rows[0].size() && !table.rows[0][c].empty();
      line += named ? text::Format("reading.named_cell", {{"header", table.rows[0][c]}, {"cell", table.rows[r][c]}})
                    : table.rows[r][c];
    }
    AddLine(text, line);
  }
  // A table that is only a header still says what it heads.
  if (text.empty() && !table.rows.empty()) {
    for (const std::string& cell : table.rows[0]) AddLine(text, cell);
  }
  return text;
}

std::string FuBreakdownText(const art::FuBreakdown& fu) {
  std::string text;
  for (const art::FuLine& line : fu.lines) {
    std::string item = line.label;
    if (!line.tiles.empty()) {
      item += ' ';
      item += TileWords(line.tiles);
    }
    item += ' ';
    item += FuText(line.fu);
    AddLine(text, item);
  }
  if (!fu.lines.empty()) {
    std::string total = text::Format("reading.fu_total", {{"fu", FuText(fu.total)}});
    if (fu.rounded != 0 && fu.rounded != fu.total) {
      total += text::Format("reading.fu_rounded", {{"fu", FuText(fu.rounded)}});
    }
    AddLine(text, total);
  }
  AddLine(text, Unbroken(fu.note));
  return text;
}

struct BlockText {
  std::string operator()(const art::Heading& b) const { return Unbroken(b.text); }
  std::string operator()(const art::Paragraph& b) const { return Unbroken(b.text); }
  std::string operator()(const art::TileRow& b) const { return RowText(b); }
  std::string operator()(const art::Table& b) const { return TableText(b); }
  std::string operator()(const art::Callout& b) const {
    return text::Format("reading.callout", {{"tone", art::ToneWord(b.tone)}, {"text", Unbroken(b.text)}});
  }
  std::string operator()(const art::FuBreakdown& b) const { return FuBreakdownText(b); }
  std::string operator()(const art::BarChart& b) const { return Unbroken(b.summary); }
};

engine::Rect ScreenRect(const engine::Scene& scene, const engine::GameObject& object) {
  engine::Rect r = scene.PlacementOf(object).rect;
  r.y = static_cast<float>(scene.screen().height) - (r.y + r.height);
  return r;
}

bool InsideButton(const engine::GameObject& object) {
  for (const engine::GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
    if (o->GetComponent<engine::PointerTrigger>() != nullptr) return true;
  }
  return false;
}

const engine::TextLabel* CaptionOf(const engine::GameObject& button) {
  const engine::GameObject* text = button.Find("Text");
  return text == nullptr ? nullptr : text->GetComponent<engine::TextLabel>();
}

void Collect(const engine::Scene& scene, const Assets& assets, const engine::GameObject& object,
             std::vector<ReadingItem>& out) {
  if (!object.activeSelf()) return;
  if (const auto* trigger = object.GetComponent<engine::PointerTrigger>()) {
    // The caption is the button's name even while a mark hides it: the button is still
    // the same answer.
    const engine::TextLabel* caption = CaptionOf(object);
    if (caption != nullptr && !caption->text.empty()) {
      out.push_back(ReadingItem{ReadingItem::Role::Button, caption->text, ScreenRect(scene, object), object.Path(),
                                trigger->CanDeliver()});
    }
    return;  // what lies on a button belongs to it
  }
  if (const auto* label = object.GetComponent<engine::TextLabel>();
      label != nullptr && label->drawn && label->color.a > 0.0f && !label->text.empty() && !InsideButton(object)) {
    const bool heading = object.name() == "Heading" || object.name() == "titleText";
    out.push_back(ReadingItem{heading ? ReadingItem::Role::Heading : ReadingItem::Role::Text, label->text,
                              ScreenRect(scene, object), object.Path(), true});
  }
  if (const auto* picture = object.GetComponent<engine::Picture>();
      picture != nullptr && picture->drawn && picture->tint.a > 0.0f && picture->asset != nullptr) {
    if (const art::Picture* description = assets.Description(*picture->asset)) {
      out.push_back(ReadingItem{ReadingItem::Role::Picture, PictureText(*description), ScreenRect(scene, object),
                                object.Path(), true});
    }
  }
  for (const auto& child : object.children()) Collect(scene, assets, *child, out);
}

bool Covers(const engine::Rect& top, const engine::Rect& below) {
  return top.x <= below.x && top.y <= below.y && below.x + below.width <= top.x + top.width &&
         below.y + below.height <= top.y + top.height;
}

// A text that a later picture is drawn over (a placeholder's hint under the picture it
// waits for) cannot be seen, so it is not read.
void DropCoveredTexts(std::vector<ReadingItem>& items) {
  std::vector<ReadingItem> kept;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool covered =
        (items[i].role == ReadingItem::Role::Text || items[i].role == ReadingItem::Role::Heading) &&
        std::any_of(items.begin() + static_cast<std::ptrdiff_t>(i) + 1, items.end(), [&](const auto& later) {
          return later.role == ReadingItem::Role::Picture && Covers(later.rect, items[i].rect);
        });
    if (!covered) kept.push_back(std::move(items[i]));
  }
  items = std::move(kept);
}

// Screen order: rows from the top, each row from the left. Items share a row when one
// starts above the middle of the row's first item.
void SortInScreenOrder(std::vector<ReadingItem>& items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const ReadingItem& a, const ReadingItem& b) { return a.rect.y < b.rect.y; });
  std::size_t rowStart = 0;
  while (rowStart < items.size()) {
    const engine::Rect& first = items[rowStart].rect;
    const float rowMiddle = first.y + first.height / 2.0f;
    std::size_t rowEnd = rowStart + 1;
    while (rowEnd < items.size() && items[rowEnd].rect.y < rowMiddle) ++rowEnd;
    std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(rowStart),
                     items.begin() + static_cast<std::ptrdiff_t>(rowEnd),
                     [](const ReadingItem& a, const ReadingItem& b) { return a.rect.x < b.rect.x; });
    rowStart = rowEnd;
  }
}

bool AnyMarkShown(const engine::GameObject& object, std::string_view name) {
  if (!object.activeSelf()) return false;
  if (object.name() == name && object.parent() != nullptr &&
      object.parent()->GetComponent<engine::PointerTrigger>() != nullptr) {
    return true;
  }
  return std::any_of(object.children().begin(), object.children().end(),
                     [&](const auto& child) { return AnyMarkShown(*child, name); });
}

}  // namespace

std::string TileWords(std::string_view notation) {
  std::string words;
  if (notation.empty()) return words;
  for (const mahjong::Tile& tile : mahjong::ParseTiles(notation)) {
    if (!words.empty()) words += ' ';
    words += TileWord(tile);
  }
  return words;
}

std::string PictureText(const art::Picture& picture) {
  std::string text;
  for (const art::Block& block : picture.blocks) AddLine(text, std::visit(BlockText{}, block));
  return text;
}

std::vector<ReadingItem> ReadScreen(const engine::Scene& scene, const Assets& assets) {
  std::vector<ReadingItem> items;
  for (const auto& root : scene.roots()) {
    if (root->GetComponent<engine::ScreenPanel>() == nullptr) continue;
    Collect(scene, assets, *root, items);
  }
  DropCoveredTexts(items);
  SortInScreenOrder(items);
  return items;
}

std::string MarkAnnouncement(const engine::Scene& scene) {
  for (const auto& root : scene.roots()) {
    if (root->GetComponent<engine::ScreenPanel>() == nullptr || !root->activeSelf()) continue;
    if (AnyMarkShown(*root, "CorrectMark")) return text::Text("reading.correct");
    if (AnyMarkShown(*root, "WrongMark")) return text::Text("reading.wrong");
  }
  return "";
}

}  // namespace scene
