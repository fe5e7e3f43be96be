#pragma once
// The guest-card terminal: a venue's staff sign in, choose their company and
// terminal, then register visits by a card (NFC, QR or barcode), a purchase
// sum or a telephone call. Its screens are "lobby", "companies", "points",
// "options" and "point"; the layers only it opens (card reading, purchase
// sum, tone-dialled check-in, stolen device, post-check-in box) live here too.
namespace eng {
class SceneManager;
}

namespace app {

class App;

// Adds the terminal's screens; each opening builds a fresh scene acting on `app`.
void registerTerminalScreens(eng::SceneManager& scenes, App& app);

}  // namespace app
