/*
 * Moves text through SDL's clipboard and traces each text set.
 */
#include "engine/system/Clipboard.h"

#include <SDL.h>

namespace eng {

void Clipboard::setText(const std::string& text) {
  store(text);
  trace_.emit("clipboard", {{"text", text}});
}

std::string SdlClipboard::text() const {
  // SDL's buffer is copied into out before it is freed.
  char* t = SDL_GetClipboardText();
  std::string out = t ? t : "";
  SDL_free(t);
  return out;
}

void SdlClipboard::store(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace eng
