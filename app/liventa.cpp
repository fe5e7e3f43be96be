// The program: the composition root. The application's start-up registers its
// screens and opens the first one from the callback; until it exists the run
// starts with an empty stage.
#include "engine/host/RunMain.h"

int main(int argc, char** argv) {
  return eng::runMain(argc, argv, [](eng::Runtime&) {}, LIVENTA_DATA_DIR);
}
