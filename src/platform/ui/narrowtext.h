#pragma once

class QWidget;

namespace platform {

/// Draws w's text narrower at the same point size, 5 % at a time down to narrowest percent,
/// until w takes no more than room pixels; w starts from the unstretched face. Qt draws a
/// stretched face where the family has no narrow one.
void narrowToFit(QWidget *w, int room, int narrowest);

} // namespace platform
