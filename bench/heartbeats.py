#!/usr/bin/env python3
"""Posts a heartbeat to each address every 100 ms until SIGTERM and writes one round
trip per line (address, milliseconds, wall-clock nanoseconds when the heartbeat was
sent) to the output file. A heartbeat that gets no answer within 2 s counts as 2000 ms: the window it stands for was frozen that long.
A connection refused, reset or closed unanswered is written as "gone": the program was
not running yet or any more, which says nothing about how responsive it is."""
import signal
import socket
import sys
import time

PERIOD = 0.1
TIMEOUT = 2.0
REQUEST = (b"POST /api/Tarnix/heartbeat HTTP/1.1\r\nHost: bench\r\n"
           b"Content-Length: 0\r\nConnection: close\r\n\r\n")


def round_trip(address, port):
    """Milliseconds to an answer; None when the program is not there to answer."""
    start = time.perf_counter()
    try:
        with socket.create_connection((address, port), timeout=TIMEOUT) as sock:
            sock.sendall(REQUEST)
            answer = b""
            while True:
                data = sock.recv(4096)
                if not data:
                    break
                answer += data
                head, _, body = answer.partition(b"\r\n\r\n")
                length = [line.split(b":", 1)[1] for line in head.split(b"\r\n")
                          if line.lower().startswith(b"content-length:")]
                if length and len(body) >= int(length[0]):
                    break
            if not answer:
                return None  # closed unanswered: the program is ending
            if not answer.startswith(b"HTTP/1.1 200"):
                return TIMEOUT * 1000
    except (ConnectionRefusedError, ConnectionResetError, BrokenPipeError):
        return None
    except OSError:
        return TIMEOUT * 1000
    return (time.perf_counter() - start) * 1000


def main():
    out_path, port, addresses = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    running = True

    def stop(*_):
        nonlocal running
        running = False

    signal.signal(signal.SIGTERM, stop)
    with open(out_path, "w") as out:
        next_tick = time.perf_counter()
        while running:
            for address in addresses:
                sent = time.time_ns()
                ms = round_trip(address, port)
                out.write(f"{address} {'gone' if ms is None else f'{ms:.3f}'} {sent}\n")
            out.flush()
            # A slow answer delays the next sample; it does not cause a burst of them.
            next_tick = max(next_tick + PERIOD, time.perf_counter())
            time.sleep(max(0.0, next_tick - time.perf_counter()))


if __name__ == "__main__":
    main()
