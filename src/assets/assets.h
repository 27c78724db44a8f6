#pragma once
// The game's pictures, drawn by code into a world's picture bank at start-up. Each part of the
// game adds its own; code finds them by name (pictures().idOf("toy")).

namespace tandrel {

class PictureBank;
class SoundBank;

void addPictures(PictureBank& bank);

// Each part's own pictures.
void addUiPictures(PictureBank& bank);
void addUiTextPictures(PictureBank& bank);
void addPlayPictures(PictureBank& bank);
void addWaterPictures(PictureBank& bank);
void addAppPictures(PictureBank& bank);

// The game's sounds, in their asset numbers: 0 catch, 1 new best, 2 splash, 3 music (looped),
// 4 game-over sting.
void addSounds(SoundBank& bank);

}  // namespace tandrel
