#pragma once

#include <span>
#include <string>
#include <vector>

/// The peak of a test tone.
constexpr float kTonePeak = 0.5f;

/// An Ogg Vorbis file of a sine wave. The second channel, if any, is silent.
std::string MakeTone(double seconds, double hertz = 441, int channels = 1, int rate = 44'100);
/// Adds such a tone to the resources as the sound of that path. Its file is put in the cache folder.
void AddTone(const std::string& path, double seconds, double hertz = 441);

/// Runs frames for that long, and answers with one channel of the real mix. Opens the loopback if nothing is open.
std::vector<float> Listen(double seconds, int channel = 0);
/// The volume at which a test tone is heard in these samples: 1 for the tone as it is.
float Loudness(std::span<const float> samples);
/// The height of a single tone.
float Hertz(std::span<const float> samples);
