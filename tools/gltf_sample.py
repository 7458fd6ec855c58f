#!/usr/bin/env python3
"""Writes assets/models/tent.gltf: a small glTF 2.0 file made by us (a striped
play tent, a triangular prism with corner colours, no normals), so the glTF
path of model parts has a real file to read without any downloaded model.

Run from the repository root: python3 tools/gltf_sample.py
"""
import base64
import json
import os
import struct

# glTF's own axes (right-handed, +y up); faces counter-clockwise from outside.
POSITIONS = [(-0.5, 0, -0.5), (0.5, 0, -0.5), (0, 1, -0.5), (-0.5, 0, 0.5), (0.5, 0, 0.5), (0, 1, 0.5)]
COLORS = [(1, 0.35, 0.37, 1), (1, 0.82, 0.25, 1), (1, 1, 1, 1), (1, 0.35, 0.37, 1), (1, 0.82, 0.25, 1), (1, 1, 1, 1)]
INDICES = [3, 4, 5, 0, 2, 1, 0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4, 0, 3, 5, 0, 5, 2]


def main():
    pos = b"".join(struct.pack("<3f", *p) for p in POSITIONS)
    col = b"".join(struct.pack("<4f", *c) for c in COLORS)
    idx = b"".join(struct.pack("<H", i) for i in INDICES)
    blob = pos + col + idx
    gltf = {
        "asset": {"version": "2.0", "generator": "tools/gltf_sample.py"},
        "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0, "name": "Tent"}],
        "meshes": [{"name": "Tent", "primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1}, "indices": 2, "mode": 4}]}],
        "buffers": [{"byteLength": len(blob),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(blob).decode()}],
        "bufferViews": [
            {"buffer": 0, "byteOffset": 0, "byteLength": len(pos), "target": 34962},
            {"buffer": 0, "byteOffset": len(pos), "byteLength": len(col), "target": 34962},
            {"buffer": 0, "byteOffset": len(pos) + len(col), "byteLength": len(idx), "target": 34963}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 6, "type": "VEC3", "min": [-0.5, 0, -0.5], "max": [0.5, 1, 0.5]},
            {"bufferView": 1, "componentType": 5126, "count": 6, "type": "VEC4"},
            {"bufferView": 2, "componentType": 5123, "count": len(INDICES), "type": "SCALAR"}],
    }
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    os.makedirs(os.path.join(root, "assets", "models"), exist_ok=True)
    with open(os.path.join(root, "assets", "models", "tent.gltf"), "w") as f:
        json.dump(gltf, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
