#!/usr/bin/env python3
"""The designer and zrn-gen against their Qt peers, side by side in one run,
on the largest design (255 controls of each of the eleven kinds, full menus)
and on the same window as a Qt Designer form:

  start-up     ZRN to its first painted window, against a bare Qt main
               window (bench/bare_main_window); both report the moment
               themselves (the timing mode of ZRN_REPORT_FIRST_PAINT), and
               the processor time they used until then, which other work
               on a shared machine inflates less
  zrn-gen      zrn-gen on largest.zrn, against uic on largest.ui; and
               zrn-gen --version alone
  opening      ZRN opening largest.zrn, against Qt Designer (designer)
               opening largest.ui: from the start of the process until its
               main window shows (ours names the file) and the process has
               used no processor time for a while (measured from outside, the
               same way for both)

The rounds alternate between the peers, so that both see the same machine:
first the start-up and zrn-gen rows, each peer going first in every other
round, then the openings.
The figures are medians in milliseconds; the ratio is ours over the peer's.

  peer_bench.py BUILD_FOLDER [--rounds N]

It starts an X server of its own (Xvfb). A peer that is not installed (uic
comes with qt6-base-dev-tools, designer with designer-qt6) leaves its row
without a ratio.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

QUIET_SECONDS = 0.3  # no processor time used for this long: settled
OPEN_TIMEOUT = 120


def find_tool(name, folders):
    for folder in folders:
        path = os.path.join(folder, name)
        if os.access(path, os.X_OK):
            return path
    return shutil.which(name)


def start_x_server(work):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "xvfb.log"), "w"))
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def processor_ticks(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except (OSError, IndexError, ValueError):
        return None


def window_named(pattern, env):
    found = subprocess.run(["xdotool", "search", "--name", pattern], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return found.returncode == 0 and found.stdout.strip() != b""


def time_command(argv, env):
    """Seconds from the start to the end of argv, its output discarded."""
    start = time.monotonic()
    done = subprocess.run(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.monotonic() - start
    if done.returncode != 0:
        raise SystemExit(f"{argv[0]} failed ({done.returncode})")
    return elapsed


def time_first_paint(argv, env):
    """Seconds from the start of argv to the first paint it reports, and the
    processor time it had used by then."""
    start_ns = time.monotonic_ns()
    done = subprocess.run(argv, env=dict(env, ZRN_REPORT_FIRST_PAINT="1"), stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, timeout=OPEN_TIMEOUT)
    try:
        painted_ns, processor_ns = (int(field) for field in done.stdout.split()[:2])
    except ValueError:
        raise SystemExit(f"{argv[0]} reported no first paint")
    return (painted_ns - start_ns) / 1e9, processor_ns / 1e9


def time_until_settled(argv, title, env):
    """Seconds from the start of argv until a window named like title shows
    and the process has stopped using the processor. The process is killed
    then, so it runs with a data folder of its own: what it leaves there
    (the designer's recovery lock) must not slow the next start."""
    data = tempfile.mkdtemp(dir=env["HOME"])
    env = dict(env, XDG_DATA_HOME=data)
    start = time.monotonic()
    process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        titled = None
        ticks = processor_ticks(process.pid)
        last_change = time.monotonic()
        next_title_look = 0.0
        while True:
            now = time.monotonic()
            if now - start > OPEN_TIMEOUT or process.poll() is not None:
                raise SystemExit(f"{argv[0]} did not open {title}")
            current = processor_ticks(process.pid)
            if current != ticks:
                ticks, last_change = current, now
            if titled is None and now >= next_title_look:
                if window_named(title, env):
                    titled = now
                next_title_look = now + 0.02
            if titled is not None and now - last_change >= QUIET_SECONDS:
                return max(titled, last_change) - start
            time.sleep(0.005)
    finally:
        process.kill()
        process.wait()


def row(name, ours, peer, goal):
    ours_ms = statistics.median(ours) * 1000
    if peer:
        peer_ms = statistics.median(peer) * 1000
        ratio = f"{ours_ms / peer_ms:.2f}x"
        peer_text = f"{peer_ms:9.1f}"
    else:
        ratio, peer_text = "-", "    (none)"
    print(f"| {name:<34} | {ours_ms:9.1f} | {peer_text} | {ratio:>6} | {goal:>6} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=10)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is not installed (scripts/deps.sh)")
    libexec = ["/usr/lib/qt6/libexec", "/usr/lib/x86_64-linux-gnu/qt6/libexec"]
    uic = find_tool("uic", libexec)
    designer = find_tool("designer", ["/usr/lib/qt6/bin", "/usr/lib/x86_64-linux-gnu/qt6/bin"])

    with tempfile.TemporaryDirectory() as work:
        # The designer in a program folder of its own, with settings that ask
        # nothing, and a settings store of its own for every program.
        program = os.path.join(work, "program")
        os.makedirs(program)
        shutil.copy(os.path.join(build, "ZRN"), program)
        with open(os.path.join(program, "program.dat"), "wb") as settings:
            settings.write(b"\r\n 0 \r\n")
        zrn = os.path.join(program, "ZRN")
        zrn_gen = os.path.join(build, "zrn-gen")
        bare = os.path.join(build, "bench", "bare_main_window")
        subprocess.run([os.path.join(build, "bench", "largest_design_files"), work], check=True)
        design, form = os.path.join(work, "largest.zrn"), os.path.join(work, "largest.ui")

        server, display = start_x_server(work)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=work,
                   XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_DATA_HOME=os.path.join(work, "data"),
                   XDG_CACHE_HOME=os.path.join(work, "cache"))
        try:
            (startup, startup_peer, startup_cpu, startup_peer_cpu, gen, gen_version, gen_peer, opening,
             opening_peer) = ([] for _ in range(9))
            # One round unmeasured first: caches, fonts, the first-run files.
            # The light rows first, then the openings, whose killed processes
            # leave work behind for the X server; within a round the peers
            # take turns to go first. One round unmeasured first: caches,
            # fonts, the first-run files.
            for round_number, measured in enumerate([False] + [True] * args.rounds):
                pairs = [(lambda: time_first_paint([zrn], env), lambda: time_first_paint([bare], env)),
                         (lambda: time_command([zrn_gen, design], env),
                          (lambda: time_command([uic, form], env)) if uic else None)]
                results = []
                for ours_step, peer_step in pairs:
                    if round_number % 2 and peer_step:
                        peer_result = peer_step()
                        results.append((ours_step(), peer_result))
                    else:
                        results.append((ours_step(), peer_step() if peer_step else None))
                (ours_paint, peer_paint), (gen_seconds, uic_seconds) = results
                figures = [
                    (startup, ours_paint[0]),
                    (startup_peer, peer_paint[0]),
                    (startup_cpu, ours_paint[1]),
                    (startup_peer_cpu, peer_paint[1]),
                    (gen, gen_seconds),
                    (gen_version, time_command([zrn_gen, "--version"], env)),
                ]
                if uic:
                    figures.append((gen_peer, uic_seconds))
                if measured:
                    for figures_list, seconds in figures:
                        figures_list.append(seconds)
            for measured in [False] + [True] * args.rounds:
                figures = [(opening, time_until_settled([zrn, design], "largest", env))]
                if designer:
                    # Qt Designer's window names no file; its process settles
                    # once the form is open.
                    figures.append((opening_peer, time_until_settled([designer, form], "^Qt Designer$", env)))
                if measured:
                    for figures_list, seconds in figures:
                        figures_list.append(seconds)
        finally:
            server.kill()
            server.wait()

    print(f"Medians of {args.rounds} rounds, in milliseconds.")
    print(f"| {'':<34} | {'ZRN':>9} | {'peer':>9} | {'ratio':>6} | {'goal':>6} |")
    print(f"|{'-' * 36}|{'-' * 11}|{'-' * 11}|{'-' * 8}|{'-' * 8}|")
    row("start-up, vs a bare Qt main window", startup, startup_peer, "1.15x")
    row("  its processor time", startup_cpu, startup_peer_cpu, "")
    row("zrn-gen largest.zrn, vs uic", gen, gen_peer, "0.2x")
    row("zrn-gen --version, vs uic", gen_version, gen_peer, "")
    row("opening largest, vs Qt Designer", opening, opening_peer, "0.35x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
