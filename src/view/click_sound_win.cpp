// src/view/click_sound_win.cpp
#include "view/click_sound_win.h"

#include <windows.h>
#include <mmsystem.h>

#include "resources/media.h"
#include "ui/menus_win.h"

void PlayClickSound() {
  if (MenuCheckMarks().isChecked(Command::kSoundsOff)) return;
  const media::FileBytes sound = media::ClickSound();
  if (sound.empty()) return;
  // The bytes live as long as the program, as an asynchronous play from memory needs.
  PlaySoundA(reinterpret_cast<LPCSTR>(sound.data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}
