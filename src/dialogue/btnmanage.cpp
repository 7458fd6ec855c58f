/*
 * Passes button presses to DialogeManage::_instance, NextDialoge to Next and Skip to Complete; it
 * holds no state, so that instance must be set first.
 */
#include "dialogue/btnmanage.h"

#include "dialogue/dialoge_manage.h"

void btnmanage::Reflect(engine::TypeBuilder<btnmanage>& b) {
  b.Handler("NextDialoge", &btnmanage::NextDialoge).Handler("Skip", &btnmanage::Skip);
}

void btnmanage::NextDialoge() { DialogeManage::_instance->Next(); }

void btnmanage::Skip() { DialogeManage::_instance->Complete(); }
