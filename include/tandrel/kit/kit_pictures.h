#pragma once
// The kit's pictures: every control's base picture (its starting box; a control finds it by its
// type's name) and the icons and speech bubble that its options and the gallery show. Each
// folder of the kit draws its own in its picture file, so a new control's picture goes beside
// it. A world that shows the kit's controls adds them before it places one.

namespace tandrel {

class PictureBank;

/// Adds the kit's pictures to a bank that does not have them yet: a bank that already has the
/// base control's picture is left as it is, so that a game and its gallery room may both ask.
void addKitPictures(PictureBank& bank);

/// The core controls' pictures, the icons and the speech bubble; the first that
/// addKitPictures adds. These three do not look at what the bank holds already.
void addCorePictures(PictureBank& bank);
/// The lists' and choices' pictures (lists, combobox, checks, dialog); the second.
void addListsPictures(PictureBank& bank);
/// The text controls' pictures (text animation, edit and text boxes, keyboard, slider,
/// gauge); the third.
void addTextPictures(PictureBank& bank);

}  // namespace tandrel
