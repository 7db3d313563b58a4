#pragma once

#include <QWidget>

#include <memory>
#include <vector>

// The start-up work of the game done by a bare Qt program: six windows built
// from the game's designs, every label, button and field at its designed
// place in the designed font (built in, as the game's is), and card 1's
// picture decoded with bare libjpeg and stretched on its first paint. Only
// card 1 is shown; the program quits once its picture has been painted.
std::vector<std::unique_ptr<QWidget>> OpenCards();
