/*
 * The copy is made once per enable, so later changes to Reference show only after the next one.
 */
#include "scripting/text_input.h"

#include "platform/scene/scene_object.h"

void TextInput::Reflect(engine::TypeBuilder<TextInput>& b) { b.Field("Reference", &TextInput::Reference); }

void TextInput::OnEnable() { Owner().Require<engine::Text>().SetText(Reference->text); }
