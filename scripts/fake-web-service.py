#!/usr/bin/env python3
"""A stand-in for the maker's web service, for trying the update offers by hand.

Listens on loopback (plain HTTP, which the app accepts only there) and answers the
start configuration with an update notice and the update check with an update.

    python3 scripts/fake-web-service.py [--port 8787] [--forced] [--no-update]
    ORVANTA_WEB_SERVICE_URL=http://127.0.0.1:8787 bash scripts/run-app.sh
"""
import argparse
import json
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def envelope(data, succeeded=True, status=200, message=""):
    return {"statusCode": status, "isSucceed": succeeded, "data": data, "message": message}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8787)
    parser.add_argument("--forced", action="store_true", help="announce an update that must be taken")
    parser.add_argument("--no-update", action="store_true", help="announce nothing, report no update")
    args = parser.parse_args()

    notes = "Version 2.4.0\\|1. Transfers resume faster.\\|2. Large video files start sooner."
    download = "http://example.com/orvanta/Orvanta-2.4.0.exe"
    messages = [] if args.no_update else [
        {"ver": 240, "messageType": 1, "title": "Welcome", "downloadUrl": ""},
        {"ver": 240, "messageType": 3 if args.forced else 2, "title": notes, "downloadUrl": download},
    ]
    answers = {
        "/api/v1/start-info/start-config": envelope({"messageInfos": messages}),
        "/api/v1/start-info/common-upgrade": envelope(
            {"currentVersion": 240, "updateTime": "2026-12-01", "updateContent": notes, "downloadUrl": download},
            succeeded=not args.no_update),
    }

    class Handler(BaseHTTPRequestHandler):
        def do_POST(self):
            length = int(self.headers.get("Content-Length", 0))
            body = json.loads(self.rfile.read(length) or b"{}")
            print(f"POST {self.path} InnerVersion={body.get('InnerVersion')} ChannelNo={body.get('ChannelNo')}"
                  f" signed-in={'UserCode' in body}", flush=True)
            answer = answers.get(self.path)
            payload = json.dumps(answer if answer else envelope(None, False, 404)).encode()
            self.send_response(200 if answer else 404)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(payload)))
            self.end_headers()
            self.wfile.write(payload)

        def log_message(self, *_):
            pass

    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    print(f"Fake web service on http://127.0.0.1:{args.port}", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
