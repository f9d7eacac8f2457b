# Gives a spoken sentence another speaker's pitch, mouth size and lilt.
form Speech
    sentence Source
    sentence Target
    positive Pitch
    positive Shrink
    positive Lilt
    positive Slower
    positive Lowest
    positive Highest
endform
random_initializeWithSeedUnsafelyButPredictably (1)

# Playing faster shrinks the mouth; the duration tier then gives the time back.
Read from file: source$
rate = Get sampling frequency
Override sampling frequency: rate * shrink
sound = Resample: 44100, 50
length = Get total duration
track = To Pitch: 0.005, lowest * shrink, highest * shrink
middle = Get quantile: 0, 0, 0.5, "Hertz"
# Smoothing hides the steps where the synthesiser has joined two recordings.
Smooth: 12
melody = Down to PitchTier
# tanh keeps a creak or a squeak within about seven semitones of the speaker.
Formula: "pitch * exp (0.42 * tanh (lilt * ln (self / middle) / 0.42))"
pace = Create DurationTier: "pace", 0, length
Add point: 0, shrink * slower

selectObject: sound, track
work = To Manipulation
plusObject: melody
Replace pitch tier
selectObject: work, pace
Replace duration tier
selectObject: work
Get resynthesis (overlap-add)
Scale peak: 0.5
Save as WAV file: target$
