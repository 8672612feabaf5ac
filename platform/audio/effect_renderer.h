#pragma once
// Renders a sound effect: its timed tones (with their repeats) and short note sequences,
// mixed into a clip of exactly the effect's length that ends in silence.

#include "platform/audio/note_renderer.h"

namespace platform {

std::vector<float> renderEffect(const EffectRecipe& effect, NoteRenderer& notes);

}  // namespace platform
