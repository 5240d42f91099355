// Marks a text that the player reads, so that the translators' tools
// (Qt's lupdate) find it in the source.  The game itself keeps the Japanese:
// the mark is the text itself, and the window looks up the player's
// language where the text reaches the screen, under the one context "game".
// Written as Qt writes it, so that it means the same beside Qt's headers.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
