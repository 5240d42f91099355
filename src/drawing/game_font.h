// The game's one typeface.
#pragma once

#include <QFont>

// The Japanese fixed-pitch Gothic face the whole game is set in.
QFont GameFont(double points);
