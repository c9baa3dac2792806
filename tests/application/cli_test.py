"""Real files through morvane-cli.exe, the DLL and the real hosts.

usage: cli_test.py PATH/TO/bin [TEST...], with Wine started as $WINELOADER
"""

import contextlib
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import media

BIN = pathlib.Path(sys.argv.pop(1)).resolve()
SOURCES = pathlib.Path(__file__).resolve().parents[2]
TIME_LIMIT = 120
H264 = ("-pix_fmt", "yuv420p", "-c:v", "libx264", "-preset", "veryfast")
ORANGE = (220, 110, 30)


class CliTest(unittest.TestCase):
    def setUp(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        self.enterContext(contextlib.chdir(folder))

    def start(self, *arguments, program="morvane-cli.exe"):
        # Files, not pipes, which Wine's background programs could hold open.
        with open("stdout", "w") as out, open("stderr", "w") as errors:
            command = [os.environ["WINELOADER"], BIN / program, *map(str, arguments)]
            return subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=out, stderr=errors,
                                    start_new_session=True)

    def finish(self, process, code):
        self.addCleanup(process.kill)
        process.wait(TIME_LIMIT)
        errors = pathlib.Path("stderr").read_text()
        self.assertEqual(process.returncode, code, errors)
        return errors

    def succeed(self, *arguments):
        self.assertEqual(self.finish(self.start(*arguments), 0), "")
        return pathlib.Path("stdout").read_text()

    def refuse(self, reason, *arguments, code=1):
        errors = self.finish(self.start(*arguments), code)
        self.assertRegex(errors, f"\\Amorvane-cli: .*{reason}.*\n\\Z")

    def make_orange(self, path, *options, size="160x120", seconds=1):
        source = f"color=0x{bytes(ORANGE).hex()}:{size}:r=30:d={seconds},format=rgb24"
        media.ffmpeg("-f", "lavfi", "-i", source, *options, path)
        return path

    def assert_colour(self, actual, wanted):
        self.assertLessEqual(max(abs(a - b) for a, b in zip(actual, wanted)), 4, actual)

    def assert_video(self, path, frames, size):
        video = media.streams(path)["video"]
        self.assertEqual((int(video["nb_read_frames"]), video["width"], video["height"]),
                         (frames, *size))

    def assert_events(self, path, seconds, fps=30):
        flashes = [frame / fps for frame in media.flash_frames(path)]
        beeps = media.beep_seconds(path)
        self.assertEqual((len(flashes), len(beeps)), (len(seconds), len(seconds)), (flashes, beeps))
        for flash, beep, wanted in zip(flashes, beeps, seconds):
            self.assertAlmostEqual(flash, beep, delta=1 / fps)
            self.assertAlmostEqual(beep, wanted, delta=1 / fps)


class Converting(CliTest):
    def test_the_default_is_h264_and_aac_at_the_size_of_the_input(self):
        os.mkdir("мои клипы")
        source = media.make_flash_and_beep("мои клипы/動画 1.mp4", *H264)
        output = os.path.abspath("мои клипы/итог 1.mp4")
        self.assertIn("100%", self.succeed("convert", source, "-o", output))
        found = media.streams(output)
        self.assertEqual([found["video"][key] for key in ("codec_name", "pix_fmt", "r_frame_rate")],
                         ["h264", "yuv420p", "30/1"])
        self.assertEqual((found["audio"]["codec_name"], float(found["audio"]["duration"])),
                         ("aac", 3))
        self.assert_video(output, 90, (160, 120))
        self.assertEqual(media.flash_frames(output), [30, 60])
        self.assertAlmostEqual(media.beep_seconds(output)[0], 1, delta=0.003)

    def test_sound_and_picture_stay_together_across_trims_and_joins(self):
        sparse = "select='not(mod(n,15))+between(mod(n,30),4,7)'"
        clips = [
            media.make_flash_and_beep("plain.mp4", *H264),
            media.make_flash_and_beep("opus.webm", "-c:v", "libvpx", "-c:a", "libopus", fps=25),
            media.make_flash_and_beep("starts late.ts", *H264, "-g", 20, "-c:a", "aac"),
            media.make_flash_and_beep("offset.mkv", *H264, "-c:a", "flac", "-ar", 44100,
                                      "-output_ts_offset", 10),
            media.make_flash_and_beep("late sound.mkv", *H264, "-c:a", "flac", sound_offset=0.8),
            media.make_flash_and_beep("variable.mp4", *H264, "-vf", sparse, "-fps_mode", "vfr"),
        ]
        self.succeed("convert", *clips, "-o", "out.mp4", "--trim", "0.7,2.45")
        self.assert_video("out.mp4", 315, (160, 120))
        self.assert_events("out.mp4", [1.75 * i + at for i in range(6) for at in (0.3, 1.3)])
        self.assertIn("duration  3.000 s", self.succeed("probe", "offset.mkv"))

    def test_every_frame_arrives_once_at_an_uneven_rate(self):
        ramp = "color=black:64x64:r=30000/1001,format=gray,geq=lum=30+mod(N\\,20)*10"
        media.ffmpeg("-f", "lavfi", "-i", ramp, "-frames:v", 100, *H264, "in.mp4")
        self.succeed("convert", "in.mp4", "-o", "out.mkv", "--fps", "30000/1001")
        steps = [round((green - 30) / 10) for _, green, _ in media.colours("out.mkv")]
        self.assertEqual(steps, [n % 20 for n in range(100)])
        self.assertNotIn("audio", media.streams("out.mkv"))

    def test_the_last_picture_is_held_while_the_sound_goes_on(self):
        self.make_orange("in.mp4", "-f", "lavfi", "-i", "sine=d=2", *H264)
        self.succeed("convert", "in.mp4", "-o", "out.mp4")
        self.assert_video("out.mp4", 60, (160, 120))
        self.assert_colour(media.colours("out.mp4")[-1], ORANGE)

    def test_colours_survive_each_matrix_and_range(self):
        clips = [
            self.make_orange(f"{matrix} {levels}.mp4", *H264, "-colorspace", matrix,
                             "-color_range", levels,
                             "-vf", f"scale=out_color_matrix={matrix}:out_range={levels}",
                             size="128x72", seconds=0.1)
            for matrix in ("bt709", "smpte170m") for levels in ("tv", "pc")
        ]
        for size in ("128x72", "1280x720"):
            self.succeed("convert", *clips, "-o", "out.mp4", "--size", size)
            colours = media.colours("out.mp4")
            self.assertEqual(len(colours), 12)
            for colour in colours:
                self.assert_colour(colour, ORANGE)

    def test_an_odd_size_is_filled_to_its_last_pixel(self):
        for width, height in ((163, 122), (161, 121)):
            self.make_orange("in.webm", "-s", f"{width}x{height}", "-pix_fmt", "yuv420p",
                             "-c:v", "libvpx")
            self.succeed("convert", "in.webm", "-o", "odd.mp4", "--size", f"{width}x{height}")
            self.assert_video("odd.mp4", 30, (width, height))
            self.assert_colour(media.colours("odd.mp4", width - 1, height - 1)[-1], ORANGE)
        self.succeed("convert", "in.webm", "-o", "even.mp4")
        self.assert_video("even.mp4", 30, (160, 120))

    def test_sound_alone_gives_sound_alone(self):
        media.make_flash_and_beep("in.flac", "-vn", "-ar", 22050)
        self.succeed("convert", "in.flac", "-o", "out.m4a")
        self.assertEqual(list(media.streams("out.m4a")), ["audio"])
        self.assertEqual([round(at, 2) for at in media.beep_seconds("out.m4a")], [1, 2])

    def test_the_edits_reach_the_output(self):
        self.make_orange("in.mp4", *H264, "-vf", "drawbox=w=80:c=black:t=fill", seconds=3)
        media.ffmpeg("-f", "lavfi", "-i", "color=white:40x40", "-frames:v", 1, "logo.png")
        media.make_flash_and_beep("music.wav", "-vn")
        self.succeed("convert", "in.mp4", "-o", "out.mp4", "--crop", "80,0,80,120", "--fade", 0.5,
                     "--logo", "logo.png", "--music", "music.wav", "--segment", 2)
        self.assert_video("out_0.mp4", 60, (80, 120))
        self.assert_video("out_1.mp4", 30, (80, 120))
        self.assert_colour(media.colours("out_0.mp4", 8, 8)[0], (0, 0, 0))
        self.assert_colour(media.colours("out_0.mp4", 8, 8)[30], ORANGE)
        self.assert_colour(media.colours("out_0.mp4", 66, 106)[30], (255, 255, 255))
        self.assertAlmostEqual(media.beep_seconds("out_0.mp4")[0], 1, delta=0.01)

        self.succeed("convert", "in.mp4", "-o", "turned.mp4", "--rotate", -270)
        self.assert_video("turned.mp4", 90, (120, 160))
        self.assert_colour(media.colours("turned.mp4", 60, 20)[0], ORANGE)

    def test_a_slideshow_shows_each_picture_in_turn(self):
        self.make_orange("photo01.png", "-frames:v", 1)
        self.make_orange("photo02.png", "-frames:v", 1, "-vf", "negate")
        self.succeed("slideshow", "photo%02d.png", "--count", 2, "-o", "out.mp4", "--fps", 1)
        self.assertEqual([red > 128 for red, _, _ in media.colours("out.mp4")],
                         ([True] * 3 + [False] * 3) * 5)
        self.refuse("photo03.png", "slideshow", "photo%02d.png", "--count", 3, "-o", "out.mp4")

    def test_an_interrupted_conversion_leaves_a_playable_file(self):
        media.make_flash_and_beep("in.mp4", *H264, seconds=60)
        process = self.start("convert", "in.mp4", "-o", "out.mp4", "--size", "1280x720",
                             "--fps", 1000)
        output = pathlib.Path("out.mp4")
        # Wine starts a child by forking, and a process caught by the signal between its fork and
        # its exec never starts. So the group is interrupted only once every host is running, which
        # the encoder's first full buffer of packets shows.
        while process.poll() is None and (not output.exists() or output.stat().st_size < 32768):
            time.sleep(0.01)
        os.killpg(process.pid, signal.SIGINT)
        self.assertIn("interrupted", self.finish(process, 130))
        self.assertIn(int(media.streams(output)["video"]["nb_read_frames"]), range(1, 60000))

    def test_the_demo_and_the_embedding_example_work(self):
        self.assertIn("morvane-demo/demo.mp4", self.succeed("demo"))
        self.assert_video("morvane-demo/demo.mp4", 270, (1280, 720))
        self.make_orange("in.mp4", *H264)
        self.finish(self.start(program="embed.exe"), 0)
        self.assert_video("out.mp4", 30, (1280, 720))
        # The README shows the example that was just run.
        self.assertIn((SOURCES / "examples/embed.c").read_text(),
                      (SOURCES / "README.md").read_text())


class Probing(CliTest):
    def test_describes_every_stream(self):
        self.make_orange("in.mkv", "-f", "lavfi", "-i", "sine=d=1:r=8000", "-map", 0, "-map", 1,
                         "-map", 1, *H264, "-c:a", "flac", "-ac:a:1", 2)
        self.assertEqual(self.succeed("probe", "in.mkv").splitlines(), [
            "duration  1.000 s", "seekable  yes", "video     160x120",
            "audio     stream 1, 8000 Hz, 1 channel", "audio     stream 2, 8000 Hz, 2 channels"])

    def test_the_thumbnail_is_the_picture_at_three_seconds_or_the_last(self):
        for seconds, frame in ((5, 90), (1, 29)):
            others_black = f"drawbox=c=black:t=fill:enable='not(eq(n,{frame}))'"
            self.make_orange("in.mp4", *H264, "-vf", others_black, seconds=seconds)
            self.succeed("probe", "in.mp4", "--thumbnail", "縮小.bmp")
            self.assert_colour(media.colours("縮小.bmp")[0], ORANGE)


class Failing(CliTest):
    def test_each_failure_gives_one_line_with_its_reason(self):
        source = self.make_orange("in_0.mp4", *H264)
        pathlib.Path("text.mp4").write_text("not a video")
        os.link(source, "alias.mp4")
        os.symlink("/dev/full", "full.mp4")
        before = pathlib.Path(source).read_bytes()
        for reason, *arguments in [
            ("missing.mp4.*No such file", "missing.mp4", "-o", "out.mp4"),
            ("text.mp4.*cannot open", "text.mp4", "-o", "out.mp4"),
            ("out.mp4.*cannot create", source, "-o", "no folder/out.mp4"),
            ("full.mp4.*No space", source, "-o", "full.mp4"),
            ("extension names no format", source, "-o", "out.what"),
            ("will not write over", source, "-o", "alias.mp4"),
            ("will not write over", source, "-o", "in.mp4", "--segment", 1),
            ("crop", source, "-o", "out.mp4", "--crop", "100,0,100,100"),
        ]:
            with self.subTest(reason):
                self.refuse(reason, "convert", *arguments)
        self.assertEqual(pathlib.Path(source).read_bytes(), before)
        self.refuse("--size takes WxH", "convert", source, "-o", "o.mp4", "--size", 720, code=2)
        self.refuse("no flag --sise", "convert", source, "-o", "o.mp4", "--sise", "2x2", code=2)

    def test_a_truncated_file_fails_unless_the_clip_ends_before_the_cut(self):
        for name, *options in (("in.mp4", "-movflags", "faststart"), ("in.mkv", "-c:a", "aac")):
            with self.subTest(name):
                media.ffmpeg("-f", "lavfi", "-i", "testsrc2=160x120:r=30:d=4", "-f", "lavfi", "-i",
                             "sine=d=4", *H264, *options, name)
                os.truncate(name, os.path.getsize(name) // 2)
                self.refuse(f"{name}: cannot read on", "convert", name, "-o", "out.mp4")
                self.succeed("convert", name, "-o", "out.mp4", "--trim", "0,1")
                self.assert_video("out.mp4", 30, (160, 120))
                self.assertNotIn((0, 0, 0), media.colours("out.mp4", 40, 110))
        # The first clip's host complains of its cut too, though nothing after it is needed.
        shutil.copy("in.mkv", "worse.mkv")
        os.truncate("worse.mkv", os.path.getsize("worse.mkv") // 5)
        self.refuse("worse.mkv: cannot read on", "convert", "in.mkv", "worse.mkv", "-o", "out.mp4",
                    "--trim", "0,1")


if __name__ == "__main__":
    unittest.main()
