#!/usr/bin/env bash
# Regenerates the pack's sound effects and music loops with sox and lame (Debian packages).
# Run once by hand after changing a tone; the MP3 files are committed, the build only copies them.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=22050

tone() {  # tone OUTPUT_NAME SOX_SYNTH_ARGS...
  local name=$1
  shift
  sox -n -r "$rate" -c 1 "$work/tone.wav" "$@"
  lame --quiet -m m -b 32 --noreplaygain "$work/tone.wav" "$name.mp3"
}

# Title and case map music: a soft four-chord loop.
tone "BG_music" synth 0.45 sine 523.25 synth 0.45 sine mix 659.25 : synth 0.45 sine 587.33 \
  synth 0.45 sine mix 783.99 : synth 0.45 sine 523.25 synth 0.45 sine mix 659.25 : \
  synth 0.45 sine 392 synth 0.45 sine mix 493.88 fade 0.05 0 0.1 gain -6
# Search music: a low trembling minor third.
tone "Play area BG MUSIC" synth 1.8 sine 110 synth 1.8 sine mix 130.81 tremolo 3 60 \
  fade 0.2 1.8 0.3 gain -6
# Popup and hint click: a short square blip.
tone "other button" synth 0.2 square 880 fade 0 0.2 0.15 gain -12
# Title screen chime: two rising notes.
tone "main screen button" synth 0.15 sine 660 : synth 0.2 sine 990 fade 0 0.35 0.1 gain -6
# Find: a rising major arpeggio.
tone "Correct" synth 0.15 sine 523.25 : synth 0.15 sine 659.25 : synth 0.3 sine 783.99 \
  fade 0 0.6 0.15 gain -6
# Miss: a falling buzz.
tone "wrong answer" synth 0.6 sawtooth 220-110 fade 0 0.6 0.1 gain -12
# Investigation screen: a sombre low chord.
tone "postmortem" synth 1.5 sine 82.41 synth 1.5 sine mix 98 synth 1.5 sine mix 123.47 \
  fade 0.1 1.5 0.5 gain -4
# Officer talk: babbling square syllables.
tone "alphabet" synth 0.08 square 300 : synth 0.06 square 420 : synth 0.1 square 350 : \
  synth 0.07 square 480 : synth 0.09 square 320 : synth 0.06 square 440 : synth 0.1 square 380 : \
  synth 0.08 square 290 : synth 0.07 square 460 : synth 0.09 square 340 gain -14 lowpass 1500 \
  fade 0 0.8 0.05
