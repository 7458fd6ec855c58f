#pragma once

// The clinic's later treatment steps: anaesthesia, extraction, the new
// tooth and the braces.
void RegisterClinicLateSteps();
