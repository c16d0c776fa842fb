#pragma once

// What a falling bar shows. Every look is drawn at its picture's natural
// size with its top-left corner at the bar's (left, top).
enum class Look { FreshBar, HitBadge, MissBadge };

// One bar of the play field. Positions are twips (1/1440 inch, 15 per pixel
// at 96 dpi), measured down from the top of the field's inner area. The game
// only ever stores multiples of 20, so integers keep every comparison exact.
struct Bar {
    int left = 0;
    int top = 0;
    Look look = Look::FreshBar;
    bool visible = false;
};
