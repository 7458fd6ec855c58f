/*
 * Registers the event as a field of the struct under its own name.
 */
#include "scripting/my_events.h"

void MyEvents::Reflect(engine::StructBuilder<MyEvents>& b) { b.Field("MyEvent", &MyEvents::MyEvent); }
