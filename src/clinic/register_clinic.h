#pragma once

// The dental clinic's component types.
void RegisterClinicTypes();
