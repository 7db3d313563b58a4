#pragma once

// Lets queued events (posted reports, activations, paints) run.
void Settle();
