/*
 * Turns markup into plain letters and a list of styled spans, in one pass from left to right. The
 * open styles form a stack: an opening tag pushes a changed copy of the top one, a closing tag
 * pops it, and the text between tags takes the style on top.
 */
#include "platform/engine/widgets/rich_text.h"

#include <QRegularExpression>

namespace PZ {
namespace {

// Pure red is too light to be read on the game's pale plates.
constexpr QColor kReadableRed(0xC0, 0x20, 0x40);

}  // namespace

RichText RichText::Parse(const QString& markup) {
  static const QRegularExpression kTag(
      QStringLiteral(R"re(<br>|</(?:size|color|link)>|<(size|color|link)="?([^">]*)"?>)re"));

  RichText text;
  std::vector<Span> open(1);
  const auto append = [&](QStringView run) {
    if (run.isEmpty()) return;
    Span& span = text.spans.emplace_back(open.back());
    // Set before the letters are added: in "ab<br>" the break is a span with start 2 and length 1.
    span.start = static_cast<int>(text.letters.size());
    span.length = static_cast<int>(run.size());
    text.letters += run;
  };

  qsizetype done = 0;
  for (const QRegularExpressionMatch& tag : kTag.globalMatch(markup)) {
    append(QStringView(markup).sliced(done, tag.capturedStart() - done));
    done = tag.capturedEnd();

    const QString name = tag.captured(1);
    const QString value = tag.captured(2);
    // A <br> captures no name either, so it is told apart before the closing tags.
    if (tag.captured() == u"<br>") {
      append(u"\n");
    } else if (name.isEmpty()) {
      // Whichever closing tag it is ends the innermost style. The bottom one stays, so open.back()
      // is there even after a stray closing tag.
      if (open.size() > 1) open.pop_back();
    } else {
      Span style = open.back();
      if (name == u"size") style.size = value.toInt();
      if (name == u"color") style.color = value == u"red" ? kReadableRed : QColor(value);
      if (name == u"link") style.link = value;
      open.push_back(style);
    }
  }
  append(QStringView(markup).sliced(done));
  return text;
}

}  // namespace PZ
