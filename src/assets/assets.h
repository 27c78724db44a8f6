#pragma once
// The game's art and sounds, drawn by code into a world's banks at start-up. Each part of the
// game adds its own pictures; code finds them by name (pictures().idOf("toy")). The kit's
// pictures are the kit's own (ui/kit_pictures.h).

namespace tandrel {

class PictureBank;
class SoundBank;

// The game's pictures: the play world's, the river's and the app's.
void addPictures(PictureBank& bank);

// Each part's own pictures.
void addPlayPictures(PictureBank& bank);
void addWaterPictures(PictureBank& bank);
void addAppPictures(PictureBank& bank);

// The game's sounds, in their asset numbers: 0 catch, 1 new best, 2 splash, 3 music (looped),
// 4 game-over sting.
void addSounds(SoundBank& bank);

}  // namespace tandrel
