#include <string>
#include <utility>

#include "art/catalog.h"
#include "text/table.h"

// The five about pictures: what the app is, the lesson mode, the quiz mode, the score
// table and the notes on rules, data and ads. The page title is shown above each one.
namespace art {

namespace {

using Rows = std::vector<std::vector<std::string>>;

Picture About(int k, std::vector<Block> blocks) {
  return Picture{"about/" + std::to_string(k), kAboutWidth, kAboutHeight, std::move(blocks)};
}

}  // namespace

std::vector<Picture> AboutPictures() {
  std::vector<Picture> out;

  // about/0: what the app is for.
  out.push_back(About(0, {
      Heading{text::Text("picture.about.0.1")},
      Paragraph{text::Text("picture.about.0.2")},
      Table{Rows{
          {text::Text("picture.about.0.3"), text::Text("picture.about.0.4")},
          {text::Text("picture.about.0.5"), text::Text("picture.about.0.6")},
          {text::Text("picture.about.0.7"), text::Text("picture.about.0.8")},
          {text::Text("picture.about.0.9"), text::Text("picture.about.0.10")},
      }},
      Paragraph{text::Text("picture.about.0.11")},
      TileRow{"234m34555p34567s", {}, "8s", text::Text("picture.about.0.12")},
      Callout{text::Text("picture.about.0.13"),
              Callout::Tone::Point},
  }));

  // about/1: lesson mode.
  out.push_back(About(1, {
      Heading{text::Text("picture.about.1.1")},
      Paragraph{text::Text("picture.about.1.2")},
      Paragraph{text::Text("picture.about.1.3")},
      Paragraph{text::Text("picture.about.1.4")},
      Paragraph{text::Text("picture.about.1.5")},
      Callout{text::Text("picture.about.1.6"),
              Callout::Tone::Info},
  }));

  // about/2: quiz mode.
  out.push_back(About(2, {
      Heading{text::Text("picture.about.2.1")},
      Paragraph{text::Text("picture.about.2.2")},
      Table{Rows{
          {text::Text("picture.about.2.3"), text::Text("picture.about.2.4")},
          {text::Text("picture.about.2.5"), text::Text("picture.about.2.6")},
          {text::Text("picture.about.2.7"), text::Text("picture.about.2.8")},
          {text::Text("picture.about.2.9"), text::Text("picture.about.2.10")},
          {text::Text("picture.about.2.11"), text::Text("picture.about.2.12")},
      }},
      Paragraph{text::Text("picture.about.2.13")},
      Callout{text::Text("picture.about.2.14"),
              Callout::Tone::Point},
  }));

  // about/3: the score table.
  out.push_back(About(3, {
      Heading{text::Text("picture.about.3.1")},
      Paragraph{text::Text("picture.about.3.2")},
      Table{Rows{
          {text::Text("picture.about.3.3"), text::Text("picture.about.3.4")},
          {text::Text("picture.about.3.5"), text::Text("picture.about.3.6")},
          {text::Text("picture.about.3.7"), text::Text("picture.about.3.8")},
          {text::Text("picture.about.3.9"), text::Text("picture.about.3.10")},
          {text::Text("picture.about.3.11"), text::Text("picture.about.3.12")},
      }},
      Paragraph{text::Text("picture.about.3.13")},
      Paragraph{text::Text("picture.about.3.14")},
  }));

  // about/4: rules assumed, data and ads.
  out.push_back(About(4, {
      Heading{text::Text("picture.about.4.1")},
      Table{Rows{
          {text::Text("picture.about.4.2"), text::Text("picture.about.4.3")},
          {text::Text("picture.about.4.4"), text::Text("picture.about.4.5")},
          {text::Text("picture.about.4.6"), text::Text("picture.about.4.7")},
          {text::Text("picture.about.4.8"), text::Text("picture.about.4.9")},
          {text::Text("picture.about.4.10"), text::Text("picture.about.4.11")},
          {text::Text("picture.about.4.12"), text::Text("picture.about.4.13")},
          {text::Text("picture.about.4.14"), text::Text("picture.about.4.15")},
          {text::Text("picture.about.4.16"), text::Text("picture.about.4.17")},
      }},
      Paragraph{text::Text("picture.about.4.18")},
      Paragraph{text::Text("picture.about.4.19")},
  }));

  return out;
}

}  // namespace art
