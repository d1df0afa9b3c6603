#!/usr/bin/env bash
# Writes the sample manual's video clip, manual/media/clip.ogv: five seconds of GStreamer's
# moving test ball (320 x 240, 15 frames a second, Theora) with a quiet 440 Hz tone
# (Vorbis), about 45 KB. Needs gstreamer1.0-tools and the base plugins. Ogg streams get
# random serial numbers, so each run gives other bytes: the clip is kept in the
# repository and make_manual.py leaves it alone.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/media/clip.ogv"
gst-launch-1.0 -q \
  videotestsrc pattern=ball num-buffers=75 ! video/x-raw,width=320,height=240,framerate=15/1 \
  ! theoraenc bitrate=200 ! oggmux name=mux ! filesink location="$out" \
  audiotestsrc num-buffers=108 wave=sine freq=440 volume=0.3 samplesperbuffer=2048 \
  ! audio/x-raw,rate=44100,channels=1 ! audioconvert ! vorbisenc quality=0.1 ! mux.
echo "$out: $(stat -c %s "$out") bytes"
