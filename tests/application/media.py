"""Makes and measures media files with the machine's own ffmpeg, as an independent judge."""

import array
import json
import subprocess

SAMPLE_RATE = 48000


def ffmpeg(*arguments):
    command = ["ffmpeg", "-nostdin", "-v", "error", "-y", *map(str, arguments)]
    return subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout


def make_flash_and_beep(path, *options, seconds=3, fps=30, sound_offset=0):
    """Black and silent, but for a fifth of a second of white and of tone at 1 s and at 2 s."""
    when = "gte(t,0.999)*lt(mod(t+0.001,1),0.2)*lt(t,2.5)"
    picture = f"color=black:160x120:r={fps}:d={seconds},drawbox=c=white:t=fill:enable='{when}'"
    tone = f"'0.5*sin(6283*t)*{when}'".replace("(t", f"({sound_offset}+t")
    sound = f"aevalsrc={tone}:s=48000:d={seconds - sound_offset}"
    ffmpeg("-f", "lavfi", "-i", picture, "-itsoffset", sound_offset, "-f", "lavfi", "-i", sound,
           *options, path)
    return path


def streams(path):
    """The file's streams by type, with every frame counted by decoding."""
    command = ["ffprobe", "-v", "error", "-count_frames", "-show_streams", "-of", "json", path]
    found = json.loads(subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout)
    return {stream["codec_type"]: stream for stream in found["streams"]}


def colours(path, x="iw/2", y="ih/2"):
    """(red, green, blue) at one spot of every frame."""
    spot = f"scale=flags=accurate_rnd+full_chroma_int,format=rgb24,crop=1:1:{x}:{y}"
    pixels = ffmpeg("-i", path, "-vf", spot, "-fps_mode", "passthrough", "-f", "rawvideo", "-")
    return list(zip(pixels[0::3], pixels[1::3], pixels[2::3]))


def samples(path):
    return array.array("h", ffmpeg("-i", path, "-ac", 1, "-ar", SAMPLE_RATE, "-f", "s16le", "-"))


def onsets(flags, quiet):
    """Where a flag is set after more than `quiet` that were not."""
    marked = [index for index, flag in enumerate(flags) if flag]
    return [now for before, now in zip([-quiet - 2] + marked, marked) if now - before > quiet + 1]


def flash_frames(path):
    return onsets((green > 128 for _, green, _ in colours(path)), quiet=0)


def beep_seconds(path):
    loud = (abs(sample) > 5000 for sample in samples(path))
    return [index / SAMPLE_RATE for index in onsets(loud, quiet=SAMPLE_RATE // 10)]
