/*
 * Switches both linked buttons off on a 2D trigger contact, whatever touched it; nothing here
 * shows them again.
 */
#include "clinic/reset_pos.h"

void resetPos::Reflect(engine::TypeBuilder<resetPos>& b) {
  b.Field("Btn1", &resetPos::Btn1).Field("btn2", &resetPos::btn2);
}

void resetPos::OnTriggerEnter2D(engine::Collider2D&) {
  Btn1->SetActive(false);
  btn2->SetActive(false);
}
