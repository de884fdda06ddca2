#pragma once

class QLineEdit;
class QString;

namespace hg {

// The width `box` needs to show `text` whole, in its own font, margins and style frame: what
// QLineEdit's size hint adds up, with `text` in place of its standard width.
int widthToShow(const QLineEdit* box, const QString& text);

}  // namespace hg
