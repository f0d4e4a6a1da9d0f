#pragma once
// Placeholder until the simulated radio lands.
