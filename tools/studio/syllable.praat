# Sings one syllable: stretches it to a length and bends it along a melody (semitones from the pitch).
form Syllable
    sentence Source
    sentence Target
    positive Pitch
    positive Shrink
    positive Seconds
    sentence Melody
endform
random_initializeWithSeedUnsafelyButPredictably (1)

Read from file: source$
rate = Get sampling frequency
Override sampling frequency: rate * shrink
Resample: 44100, 50
length = Get total duration
# Resynthesis gives at most three times the length it is given, so silence is added for room.
sound = Extract part: 0, length + seconds, "rectangular", 1, "no"
track = To Pitch (cc): 0.005, 130 * shrink, 15, "no", 0.02, 0.35, 0.01, 0.35, 0.14, 280 * shrink

notes$# = splitByWhitespace$# (melody$)
last = size (notes$#) - 1
melody = Create PitchTier: "melody", 0, length + seconds
for step from 0 to 60
    along = step / 60
    note = min (floor (along * last), last - 1)
    glide = (1 - cos (pi * (along * last - note))) / 2
    semitones = number (notes$# [note + 1]) * (1 - glide) + number (notes$# [note + 2]) * glide
    # A held note without a slight waver sounds like a machine.
    semitones += 0.25 * along * sin (2 * pi * 6 * along * seconds)
    Add point: along * length, pitch * 2 ^ (semitones / 12)
endfor
pace = Create DurationTier: "pace", 0, length + seconds
Add point: 0, seconds / length

selectObject: sound, track
work = To Manipulation
plusObject: melody
Replace pitch tier
selectObject: work, pace
Replace duration tier
selectObject: work
Get resynthesis (overlap-add)
Extract part: 0, seconds, "rectangular", 1, "no"
Scale peak: 0.5
Save as WAV file: target$
