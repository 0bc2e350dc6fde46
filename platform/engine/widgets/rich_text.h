#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace PZ {

// A text taken apart into its letters and their styles.
struct RichText {
  struct Span {
    int start = 0;
    int length = 0;
    int size = 0;  // 0 for the label's own.
    QColor color;  // Invalid for the label's own.
    QString link;
  };

  // Knows <size=36>, <color=red>, <color=#ff7a59>, <link="id"> with their closing tags, and <br>.
  // Anything else stays as it is written.
  static RichText Parse(const QString& markup);

  QString letters;
  std::vector<Span> spans;
};

}  // namespace PZ
