"""The bosses: the Viking with his shield, the masked bowman who draws a sword, and the
GodFather who throws rocks."""

import math

import actions as A
import gear as G
import soldiers as S
from figlib import arc_points, carried, circle, ellipse, hexc, limb, poly, rect, shade
from humanoid import Dims, Look, face_mouth, legs, make_rig, merge, recoil, stance

put = A.put


# ---------------------------------------------------------------- Viking


def round_shield(c, r, paint=hexc('#b8352b'), paint2=hexc('#efe6cf')):
    out = [circle(c, r + 1.6, G.STEEL_DARK), circle(c, r, G.WOOD)]
    for i in range(4):
        a0 = 45 + 90 * i
        col = paint if i % 2 == 0 else paint2
        out.append(poly([c] + arc_points(c, r * 0.97, r * 0.97, a0, a0 + 90, 8), col, outline=False))
    for dx in (-r * 0.5, 0, r * 0.5):
        h = math.sqrt(max(0.0, r * r - dx * dx)) * 0.97
        out.append(limb((c[0] + dx, c[1] - h), (c[0] + dx, c[1] + h), 0.5, shade(G.WOOD, 0.6), outline=False))
    out.append(circle(c, r * 0.26, G.STEEL))
    out.append(circle((c[0] - r * 0.07, c[1] + r * 0.07), r * 0.1, shade(G.STEEL, 1.3), outline=False))
    return out


def shield_half(c, r, left, paint=hexc('#b8352b'), paint2=hexc('#efe6cf')):
    """One half of the split shield, with a jagged break down the middle."""
    s = -1 if left else 1
    rim = arc_points(c, r, r, 90, 270, 12) if left else arc_points(c, r, r, -90, 90, 12)
    jag = [(c[0] + s * dx, c[1] + y) for dx, y in ((2, -r), (-2, -r * 0.6), (3, -r * 0.2), (-1, r * 0.25), (2.5, r * 0.6), (0, r))]
    pts = rim + (jag if left else list(reversed(jag)))
    col = paint if left else paint2
    return [poly(pts, G.WOOD), poly([(c[0] + (p[0] - c[0]) * 0.86, c[1] + (p[1] - c[1]) * 0.86) for p in pts], col, outline=False)]


def horned_helmet(d):
    r, cx, cy = d.head_r, 1.5 * d.g, d.head_c
    horn = hexc('#efe6cf')
    out = [poly([(cx - r * 0.7, cy + r * 0.75), (cx - r * 1.5, cy + r * 1.25), (cx - r * 1.55, cy + r * 1.95),
                 (cx - r * 1.2, cy + r * 1.35), (cx - r * 0.5, cy + r * 1.0)], shade(horn, 0.85)),
           poly([(cx + r * 0.5, cy + r * 0.8), (cx + r * 1.35, cy + r * 1.3), (cx + r * 1.45, cy + r * 2.0),
                 (cx + r * 1.05, cy + r * 1.4), (cx + r * 0.3, cy + r * 1.05)], horn)]
    out += G.helmet_nasal(d)
    return out


def viking():
    d = Dims(height=1.22, girth=1.45, head=1.05)
    look = Look(tunic=hexc('#5b6f85'), trim=None, sleeve=hexc('#8b6a45'), forearm=hexc('#e8b48a'),
                trousers=hexc('#6b5440'), boots=hexc('#4a3426'), beard=hexc('#c45a25'), hair=hexc('#c45a25'),
                belt=hexc('#3b2a1c'))
    r = make_rig('viking', d, look)
    r.set('headgear', horned_helmet(d))
    # fur over the shoulders
    r.set('chest-gear', [ellipse((-1, d.shoulder - 1), d.chest_w * 0.58, 7.5, hexc('#b8925e')),
                         ellipse((3, d.shoulder - 4), d.chest_w * 0.38, 5, hexc('#a07c4c'), outline=False)])
    r.add('face', 'head', face_mouth(d), after='head', extra={'grin': face_mouth(d, grin=True),
                                                           'roar': face_mouth(d, open_=True)})
    r.set('held-back', G.big_axe(G.hand_at(d, 'back'), 0, handle=50))
    hand = G.hand_at(d)
    sr = 25
    r.add('shield', 'hand-front', round_shield(hand, sr), after='hand-front')
    fig = r.build()
    # the split halves fly off on bones of their own, started where the posed arm holds the shield
    fig.bone('shield-left', 'root', hand[0], hand[1], 0)
    fig.bone('shield-right', 'root', hand[0], hand[1], 0)
    fig.slot('shield-left', 'shield-left')
    fig.attach('shield-left', 'shield-left', shield_half(hand, sr, True))
    fig.slot('shield-right', 'shield-right')
    fig.attach('shield-right', 'shield-right', shield_half(hand, sr, False))
    # once the shield is gone the driver can wear this skin, so that later animations
    # that do not mention the shield (the deaths) leave it off
    fig.attach('shield', 'shield', [], skin='no-shield')

    shield_up = {'arm-front': 30, 'forearm-front': 45, 'hand-front': -10}
    axe_rest = {'arm-back': 25, 'forearm-back': 110, 'hand-back': 25}
    axe_ready = {'arm-back': 50, 'forearm-back': 90, 'hand-back': 20}
    fist = {'arm-front': 25, 'forearm-front': 55, 'hand-front': 0}
    g_sh = put(shield_up, axe_rest)
    g_free = put(fist, axe_ready)

    def show_shield(a, on):
        a.show(0, 'shield', 'shield' if on else None)

    def face(a, t, what):
        a.show(t, 'face', what)

    # idles
    a = A.idle(fig, d, g_sh, 'Idle', 1.8, wide=1.2, crouch=4)
    show_shield(a, True)
    a = A.idle(fig, d, g_free, 'IdleNoShield', 1.4, wide=1.3, crouch=6,
               extra=lambda p: {'arm-back': 4 * math.sin(2 * math.pi * p)})
    show_shield(a, False)
    # advancing behind the shield: slow, heavy, leaning into it
    a = A.run(fig, d, put(shield_up, axe_rest), 'MoveShield', 0.75, run_=False, amp=0.8, lean=-8,
              keep_front=True, keep_back=True, samples=12)
    show_shield(a, True)
    a = A.run(fig, d, {'arm-back': 50, 'forearm-back': 95, 'hand-back': 20}, 'MoveNoShield', 0.55, run_=False, amp=1.1,
              lean=-10, keep_back=True, samples=12)
    show_shield(a, False)
    # the charge, grinning, shield up
    a = A.run(fig, d, put(shield_up, axe_ready), 'SmileRunTo', 0.55, amp=0.9, lean=-12, keep_front=True, keep_back=True)
    show_shield(a, True)
    face(a, 0, 'grin')
    # the smile: stops, grins at the archer and laughs, shoulders shaking
    a = fig.animation('Smile', 1.6)
    base = put(stance(d, 1.2, 4), g_sh)
    a.key(0, base)
    a.key(0.25, put(base, {'torso': 6, 'head': 14, 'arm-back': 45, 'forearm-back': 95}))
    for i, t in enumerate((0.4, 0.55, 0.7, 0.85, 1.0, 1.15)):
        a.key(t, put(base, {'torso': 6 + (3 if i % 2 else -1), 'head': 16 + (5 if i % 2 else 0),
                            'arm-back': 45, 'forearm-back': 95,
                            'hip': {'t': (0, base['hip']['t'][1] + (1.2 if i % 2 else 0))}}))
    a.key(1.6, put(base, {'head': 4}))
    show_shield(a, True)
    face(a, 0, 'grin')
    # shield bash, then a chop over its rim
    a = fig.animation('AttackShield', 0.9)
    a.key(0, put(stance(d, 1.2, 4), g_sh))
    a.key(0.25, put(legs(d, -16, -12, 14, -20, hip_dx=-3), {'torso': 10, 'arm-front': 30, 'forearm-front': 55,
                                                            'hand-front': -10, 'arm-back': 165, 'forearm-back': 35,
                                                            'hand-back': 0}))
    a.key(0.42, put(legs(d, -26, -8, 30, -36, hip_dx=6), {'torso': -14, 'head': 6, 'arm-front': 75, 'forearm-front': 15,
                                                          'hand-front': -15, 'arm-back': 70, 'forearm-back': -10,
                                                          'hand-back': -30}))
    a.key(0.55, put(legs(d, -26, -8, 30, -36, hip_dx=6), {'torso': -18, 'head': 8, 'arm-front': 70, 'forearm-front': 20,
                                                          'hand-front': -15, 'arm-back': 45, 'forearm-back': -15,
                                                          'hand-back': -40}))
    a.key(0.9, put(stance(d, 1.2, 4), g_sh))
    show_shield(a, True)
    face(a, 0.2, 'roar')
    face(a, 0.7, 'face')
    # two-handed overhead chop
    a = fig.animation('AttackNoShield', 0.9)
    a.key(0, put(stance(d, 1.3, 6), g_free))
    a.key(0.3, put(legs(d, -18, -12, 14, -18, hip_dx=-3), {'torso': 14, 'head': -6, 'arm-back': 175, 'forearm-back': 30,
                                                           'hand-back': 0, 'arm-front': 165, 'forearm-front': 30}))
    a.key(0.45, put(legs(d, -28, -8, 32, -38, hip_dx=7), {'torso': -22, 'head': 10, 'arm-back': 80, 'forearm-back': -10,
                                                          'hand-back': -30, 'arm-front': 80, 'forearm-front': 0}))
    a.key(0.58, put(legs(d, -28, -8, 32, -38, hip_dx=7), {'torso': -26, 'head': 12, 'arm-back': 50, 'forearm-back': -15,
                                                          'hand-back': -45, 'arm-front': 55, 'forearm-front': 0}))
    a.key(0.9, put(stance(d, 1.3, 6), g_free))
    show_shield(a, False)
    face(a, 0.25, 'roar')
    face(a, 0.75, 'face')
    # the shield splits: he reels, the halves fall away, he glares at his empty arm
    a = fig.animation('ShieldBroken', 1.2)
    split = put(recoil(d, 0.9), shield_up, axe_rest, {'torso': 14})
    a.key(0, put(stance(d, 1.2, 4), g_sh))
    a.key(0.12, split)
    a.key(0.45, put(stance(d, 1.2, 4), {'arm-front': 60, 'forearm-front': 70, 'hand-front': 0, 'torso': -6, 'head': -14},
                    axe_rest))
    a.key(0.8, put(stance(d, 1.2, 4), {'arm-front': 55, 'forearm-front': 75, 'hand-front': 0, 'torso': -4, 'head': -10},
                   axe_rest))
    a.key(1.2, put(stance(d, 1.3, 6), g_free))
    held = carried(fig, split, 'hand-front', hand)
    off = (held[0] - hand[0], held[1] - hand[1])
    ground = 1 - hand[1]   # how far the pieces fall until they lie on the ground
    for side, sx, spin in (('shield-left', -10, 70), ('shield-right', 12, -80)):
        a.exact.add(side)
        a.key(0.12, {side: {'t': off, 'r': 0}})
        a.key(0.4, {side: {'t': (off[0] + sx, off[1] + 6), 'r': spin * 0.4}})
        a.key(0.75, {side: {'t': (off[0] + sx * 2, ground + sr * 0.95), 'r': spin}})
        a.key(1.2, {side: {'t': (off[0] + sx * 2, ground + sr * 0.95), 'r': spin}})
    a.show(0, 'shield', 'shield').show(0.12, 'shield', None)
    for side in ('shield-left', 'shield-right'):
        a.show(0, side, None).show(0.12, side, side)
        a.tint(0, side, (255, 255, 255, 1.0)).tint(0.9, side, (255, 255, 255, 1.0)).tint(1.2, side, (255, 255, 255, 0.0))
    face(a, 0.1, 'roar')
    # flinching comes only after the shield is gone
    a = A.knockback(fig, d, g_free)
    show_shield(a, False)
    face(a, 0, 'roar')
    for fn in (A.die_body, A.die_head, A.die_lower):
        a = fn(fig, d, g_free)
        face(a, 0, 'roar')
    return fig


# ---------------------------------------------------------------- the masked boss


def mask_face(d):
    r, cx, cy = d.head_r, 1.5 * d.g, d.head_c
    white, red, ink = hexc('#f4f1e8'), hexc('#b3202a'), hexc('#141014')
    return [poly([(cx + r * 0.05, cy + r * 0.85), (cx + r * 0.75, cy + r * 0.7), (cx + r * 1.12, cy + r * 0.1),
                  (cx + r * 1.05, cy - r * 0.55), (cx + r * 0.6, cy - r * 1.0), (cx + r * 0.05, cy - r * 0.9)], white),
            poly([(cx + r * 0.3, cy + r * 0.25), (cx + r * 0.95, cy + r * 0.3), (cx + r * 0.9, cy + r * 0.08),
                  (cx + r * 0.35, cy + r * 0.1)], ink, outline=False),
            poly([(cx + r * 0.55, cy + r * 0.72), (cx + r * 0.68, cy + r * 0.7), (cx + r * 0.62, cy - r * 0.9),
                  (cx + r * 0.5, cy - r * 0.88)], red, outline=False),
            rect((cx + r * 0.7, cy - r * 0.5), r * 0.5, r * 0.08, ink, outline=False)]


def mask_boss():
    d = Dims(height=1.14, girth=1.05)
    look = Look(tunic=hexc('#2e2a36'), trim=hexc('#b3202a'), sleeve=hexc('#46405a'), forearm=hexc('#5a2a30'),
                trousers=hexc('#1f1c24'), boots=hexc('#141216'), belt=hexc('#b3202a'), buckle=hexc('#d9b44a'),
                skin=hexc('#d9b08c'))
    r = make_rig('mask_boss', d, look)
    r.set('headgear', G.hood(d, hexc('#3a3444')))
    r.add('face', 'head', mask_face(d), after='headgear')
    # a long scarf streaming behind
    sy = d.shoulder + 2
    r.set('back-gear', [poly([(-4, sy + 2), (-12, sy - 4), (-26, sy - 22), (-30, sy - 40), (-22, sy - 30), (-10, sy - 14),
                              (-2, sy - 6)], hexc('#b3202a'))])
    S.add_bow(r, d, size=30, wood=hexc('#3a2a22'))
    # the sword: sheathed on his back in the bow fight, in his hand after
    h = G.hand_at(d)
    r.more('held-front', 'sword', G.sword(h, 0, length=40, hilt=hexc('#b3202a'), grip=hexc('#141216')))
    sheath_a = (-7, d.shoulder + 8)
    sheath_b = (-3, d.waist - 6)
    full = [limb(sheath_a, sheath_b, 4.2, hexc('#141216')),
            limb(G.along(sheath_a, 60, 0), G.along(sheath_a, 60, 8), 2.6, hexc('#141216')),
            rect(G.along(sheath_a, 60, 1), 2.4, 8, hexc('#b3202a'), radius=1, angle=60 + 90)]
    r.add('sheath', 'torso', full, before='back-gear', extra={'sheath-empty': full[:1]})
    fig = r.build()
    fig.bone('tossed-bow', 'root', h[0], h[1], 0)
    bow_only, _ = G.bow_shapes(h, 0, 30, wood=hexc('#3a2a22'))
    fig.slot('tossed-bow', 'tossed-bow')
    fig.attach('tossed-bow', 'tossed-bow', bow_only)

    bow_low = {'arm-front': 22, 'forearm-front': 18, 'hand-front': 50, 'arm-back': -12, 'forearm-back': 25}
    sword_guard = {'arm-front': 30, 'forearm-front': 70, 'hand-front': -30, 'arm-back': 20, 'forearm-back': 60}

    def bow_phase(a):
        a.show(0, 'held-front', 'held-front').show(0, 'sheath', 'sheath')
        a.show(0, 'tossed-bow', None)

    def sword_phase(a):
        a.show(0, 'held-front', 'sword').show(0, 'sheath', 'sheath-empty').show(0, 'bowstring', None)
        a.show(0, 'arrow', None).show(0, 'tossed-bow', None)

    a = A.run(fig, d, {'arm-front': 30, 'forearm-front': 20, 'hand-front': 40}, 'RunToIntro', 0.45, amp=1.05,
              lean=-12, keep_front=True)
    bow_phase(a)
    # the intro: stops, lifts the bow high above his head, then levels it at the archer
    a = fig.animation('Intro', 2.1)
    st = stance(d, 1.1)
    a.key(0, put(st, bow_low))
    a.key(0.5, put(st, {'arm-front': 175, 'forearm-front': 0, 'hand-front': -90, 'arm-back': 160, 'forearm-back': 10,
                        'torso': 6, 'head': 12}))
    a.key(1.2, put(st, {'arm-front': 178, 'forearm-front': 0, 'hand-front': -92, 'arm-back': 165, 'forearm-back': 5,
                        'torso': 8, 'head': 14}))
    a.key(1.6, put(legs(d, -20, -8, 22, -20), {'arm-front': 90, 'forearm-front': 0, 'hand-front': 0, 'arm-back': -20,
                                               'forearm-back': 20, 'torso': -4, 'head': -4}))
    a.key(1.9, put(legs(d, -20, -8, 22, -20), {'arm-front': 88, 'forearm-front': 0, 'hand-front': 0, 'arm-back': -20,
                                               'forearm-back': 20, 'torso': -4, 'head': -4}))
    a.key(2.1, put(st, bow_low))
    bow_phase(a)
    a = A.idle(fig, d, bow_low, 'IdleBow', 1.6, wide=1.1)
    bow_phase(a)
    a = fig.animation('AttackBow', 0.95)
    stb = legs(d, -16, -6, 16, -10)
    a.key(0, put(stance(d, 1.1), bow_low))
    a.key(0.18, put(stb, S.BOW_AIM, S.NOCK, {'torso': -2, 'head': 2}))
    a.key(0.48, put(stb, S.BOW_AIM, S.DRAW, {'torso': 4, 'head': -2}))
    a.key(S.ARROW_RELEASE - 0.02, put(stb, S.BOW_AIM, S.DRAW, {'torso': 4, 'head': -2}))
    a.key(S.ARROW_RELEASE + 0.06, put(stb, S.BOW_AIM, {'arm-back': -85, 'forearm-back': 200, 'hand-back': -120},
                                      {'torso': 6, 'hand-front': -6}))
    a.key(0.95, put(stance(d, 1.1), bow_low))
    bow_phase(a)
    a.show(0, 'arrow', None).show(0.12, 'arrow', 'arrow').show(S.ARROW_RELEASE, 'arrow', None)
    a.show(0, 'bowstring', 'bowstring').show(0.18, 'bowstring', 'bowstring-drawn').show(S.ARROW_RELEASE, 'bowstring', 'bowstring')
    a = A.knockback(fig, d, bow_low, 'KnockBackBow')
    bow_phase(a)
    # throws the bow away behind him, reaches over his shoulder and draws the sword
    a = fig.animation('DropBowDrawSword', 1.5)
    toss = put(st, {'arm-front': -50, 'forearm-front': -10, 'hand-front': 60, 'arm-back': 20, 'forearm-back': 30,
                    'torso': 6, 'head': -6})
    a.key(0, put(st, bow_low))
    a.key(0.18, put(st, {'arm-front': 60, 'forearm-front': 20, 'hand-front': 40, 'torso': -4}))
    a.key(0.32, toss)
    a.key(0.6, put(st, {'arm-front': 175, 'forearm-front': 70, 'hand-front': 0, 'arm-back': 10, 'forearm-back': 40,
                        'torso': -4, 'head': 6}))
    a.key(0.8, put(st, {'arm-front': 185, 'forearm-front': 85, 'hand-front': 0, 'arm-back': 10, 'forearm-back': 40,
                        'torso': -6, 'head': 8}))
    a.key(1.05, put(legs(d, -18, -10, 20, -22), {'arm-front': 150, 'forearm-front': 20, 'hand-front': 60, 'arm-back': -10,
                                                'forearm-back': 30, 'torso': 2, 'head': 2}))
    a.key(1.25, put(legs(d, -22, -12, 24, -28), {'arm-front': 60, 'forearm-front': 10, 'hand-front': -10, 'arm-back': 30,
                                                'forearm-back': 50, 'torso': -10, 'head': 6}))
    a.key(1.5, put(stance(d, 1.2, 6), sword_guard))
    a.show(0, 'held-front', 'held-front').show(0.32, 'held-front', None).show(0.82, 'held-front', 'sword')
    a.show(0, 'bowstring', 'bowstring').show(0.32, 'bowstring', None)
    a.show(0, 'sheath', 'sheath').show(0.82, 'sheath', 'sheath-empty')
    a.show(0, 'tossed-bow', None).show(0.32, 'tossed-bow', 'tossed-bow')
    held = carried(fig, toss, 'hand-front', h)
    off = (held[0] - h[0], held[1] - h[1])
    a.exact.add('tossed-bow')
    a.key(0.32, {'tossed-bow': {'t': off, 'r': 120}})
    a.key(0.55, {'tossed-bow': {'t': (off[0] - 22, off[1] + 14), 'r': 300}})
    a.key(0.85, {'tossed-bow': {'t': (off[0] - 40, 4 - h[1]), 'r': 540}})
    a.key(1.5, {'tossed-bow': {'t': (off[0] - 42, 4 - h[1]), 'r': 540}})
    a.tint(0, 'tossed-bow', (255, 255, 255, 1.0)).tint(1.1, 'tossed-bow', (255, 255, 255, 1.0))
    a.tint(1.5, 'tossed-bow', (255, 255, 255, 0.0))
    a = A.idle(fig, d, sword_guard, 'IdleSword', 1.2, wide=1.2, crouch=6)
    sword_phase(a)
    # played at double speed: a sprint with the blade held low behind (the stride suits 12 units a second)
    a = A.run(fig, d, {'arm-front': -40, 'forearm-front': 30, 'hand-front': 0}, 'Run', 0.56, amp=1.15, lean=-16,
              keep_front=True)
    sword_phase(a)
    a = fig.animation('AttackSword', 0.93)
    a.key(0, put(stance(d, 1.2, 6), sword_guard))
    a.key(0.18, put(legs(d, -18, -14, 18, -24, hip_dx=-3), {'torso': 10, 'head': -6, 'arm-front': 170, 'forearm-front': 50,
                                                            'hand-front': 10, 'arm-back': 40, 'forearm-back': 40}))
    a.key(0.3, put(legs(d, -34, -8, 40, -50, hip_dx=9), {'torso': -22, 'head': 12, 'arm-front': 60, 'forearm-front': -10,
                                                         'hand-front': -40, 'arm-back': -40, 'forearm-back': 20}))
    a.key(0.45, put(legs(d, -36, -8, 42, -54, hip_dx=10), {'torso': -26, 'head': 14, 'arm-front': 25, 'forearm-front': -15,
                                                           'hand-front': -60, 'arm-back': -50, 'forearm-back': 20}))
    a.key(0.93, put(stance(d, 1.2, 6), sword_guard))
    sword_phase(a)
    # the leap back (looped while in the air, at double speed): tucked, blade out
    a = fig.animation('Jump', 0.6, ease=0)
    for i, t in enumerate((0, 0.15, 0.3, 0.45, 0.6)):
        k = math.sin(2 * math.pi * t / 0.6)
        a.key(t, put(legs(d, 60 + 6 * k, -110, 80 + 6 * k, -120, ground=False),
                     {'hip': {'t': (0, 8)}, 'torso': 14 + 3 * k, 'head': -6, 'arm-front': 110 + 8 * k,
                      'forearm-front': -10, 'hand-front': -60, 'arm-back': 150 - 8 * k, 'forearm-back': 20}))
    sword_phase(a)
    a = A.knockback(fig, d, sword_guard, 'KnockBackSword')
    sword_phase(a)
    a = A.die_head(fig, d, sword_guard, 'Die', 1.2)
    sword_phase(a)
    return fig


# ---------------------------------------------------------------- GodFather

RELEASE_ROCK = 0.62  # seconds into his Attack at which the rock leaves his hand


def fedora(d, band=hexc('#9e1f2a')):
    r, cx, cy = d.head_r, 1.5 * d.g, d.head_c
    black = hexc('#1b1a20')
    return [ellipse((cx, cy + r * 0.45), r * 1.65, r * 0.24, black),
            poly([(cx - r * 0.9, cy + r * 0.5), (cx - r * 0.8, cy + r * 1.35), (cx - r * 0.2, cy + r * 1.5),
                  (cx + r * 0.05, cy + r * 1.3), (cx + r * 0.35, cy + r * 1.5), (cx + r * 0.85, cy + r * 1.35),
                  (cx + r * 0.95, cy + r * 0.5)], black),
            rect((cx, cy + r * 0.68), r * 1.86, r * 0.3, band, outline=False)]


def boulder(c, r, col=hexc('#8d8a83')):
    pts = []
    for i, k in enumerate((1.0, 0.86, 1.05, 0.92, 1.0, 0.84, 0.98, 0.9, 1.04)):
        a = math.radians(20 + 40 * i)
        pts.append((c[0] + r * k * math.cos(a), c[1] + r * k * math.sin(a)))
    return [poly(pts, col), ellipse((c[0] - r * 0.25, c[1] + r * 0.3), r * 0.35, r * 0.2, shade(col, 1.25), outline=False),
            limb((c[0] + r * 0.1, c[1] - r * 0.2), (c[0] + r * 0.5, c[1] - r * 0.45), 1.0, shade(col, 0.7), outline=False)]


def star(c, r, col=hexc('#ffd84a')):
    pts = []
    for i in range(10):
        a = math.radians(90 + 36 * i)
        k = r if i % 2 == 0 else r * 0.45
        pts.append((c[0] + k * math.cos(a), c[1] + k * math.sin(a)))
    return poly(pts, col)


# suit, trousers, pinstripe, hat band: the wave-15 boss and his wave-20 form
SUITS = {'default': (hexc('#4d5266'), hexc('#3f4354'), hexc('#6c7288'), hexc('#9e1f2a')),
         'wave-20': (hexc('#7a2232'), hexc('#4a1822'), hexc('#a8525e'), hexc('#d9b44a'))}


def godfather():
    """The GodFather; the skin "wave-20" dresses his second form in crimson."""
    fig = godfather_in('default')
    other = godfather_in('wave-20')
    for slot, atts in other.skins['default'].items():
        for att, shapes in atts.items():
            mine = fig.skins['default'].get(slot, {}).get(att)
            if mine is None or [(s.kind, s.color, s.kw) for s in mine] != [(s.kind, s.color, s.kw) for s in shapes]:
                fig.attach(slot, att, shapes, skin='wave-20')
    return fig


def godfather_in(suit_name):
    d = Dims(height=1.42, girth=2.0, head=1.0)
    suit, legs_col, stripe, band = SUITS[suit_name]
    shirt = hexc('#f2efe6')
    look = Look(tunic=suit, trim=None, sleeve=suit, forearm=suit, trousers=legs_col, boots=hexc('#141216'),
                belt=hexc('#141216'), buckle=hexc('#d9b44a'), skin=hexc('#e3b089'), hair=hexc('#1b1a20'),
                beard=hexc('#3a3036'))
    r = make_rig('godfather', d, look)
    r.set('headgear', fedora(d, band))
    r.add('face', 'head', face_mouth(d), after='head', extra={'roar': face_mouth(d, open_=True),
                                                           'grin': face_mouth(d, grin=True)})
    # shirt front, red tie and pinstripes
    top, low = d.neck - 2, d.waist + 2
    stripes = [limb((x, low + 2), (x, top - 3), 0.6, stripe, outline=False) for x in (-14, -8, 14)]
    belly = [ellipse((6, low + 9), 17, 15, shade(suit, 1.06), outline=False)]
    r.set('chest-gear', stripes + belly + [poly([(0, top), (9, top), (6, low + 6), (2, low + 6)], shirt),
                                   poly([(4.2, top - 1), (6.6, top - 1), (7.4, low + 9), (5.4, low + 5), (3.6, low + 9)],
                                        hexc('#9e1f2a')),
                                   poly([(-1, top + 1), (4, top - 10), (2, low + 4), (-4, top - 6)], shade(suit, 1.25)),
                                   poly([(11, top + 1), (7, top - 10), (8, low + 4), (15, top - 6)], shade(suit, 1.25))])
    h = G.hand_at(d)
    r.add('rock', 'hand-front', boulder((h[0] + 4, h[1] - 11), 14), after='hand-front')
    # a gold ring on the back hand
    r.set('held-back', [circle((G.hand_at(d, 'back')[0] + 2, G.hand_at(d, 'back')[1] + 1), 1.6, hexc('#d9b44a'))])
    # the glow he gathers between his hands
    fig = r.build()
    fig.bone('glow', 'aim', 22, d.shoulder - 10, 0)
    fig.slot('glow', 'glow')
    gc = (22, d.shoulder - 10)
    fig.attach('glow', 'glow', [circle(gc, 16, (255, 200, 60, 0.35), outline=False),
                                circle(gc, 9, (255, 230, 120, 0.7), outline=False),
                                boulder(gc, 6, hexc('#a5a29a'))[0]])
    fig.bone('stars', 'head', 1.5 * d.g, d.head_c + d.head_r * 1.7, 0)
    fig.slot('stars', 'stars')
    sc = (1.5 * d.g, d.head_c + d.head_r * 1.7)
    fig.attach('stars', 'stars', [star((sc[0] + 14 * math.cos(a), sc[1] + 4 * math.sin(a)), 3.2)
                                  for a in (0, 2.1, 4.2)])
    for s in ('rock', 'glow', 'stars'):
        fig.slot_by[s].attachment = None

    guard = {'arm-front': 28, 'forearm-front': 30, 'hand-front': 0, 'arm-back': -14, 'forearm-back': 28}
    heavy = 1.15

    def face(a, t, what):
        return a.show(t, 'face', what)

    a = A.idle(fig, d, guard, 'Idle', 2.0, wide=heavy, crouch=4,
               extra=lambda p: {'torso': 1.5 * math.sin(2 * math.pi * p), 'hip': {'t': (0, -0.8 * math.sin(2 * math.pi * p))}})
    # played at half speed: a long, stamping stride that covers 3 units a second, shoulders rolling
    a = A.run(fig, d, {}, 'Walk', 0.38, run_=False, amp=1.4, lean=-4, samples=12,
              extra=lambda p: {'torso': 3 * math.sin(2 * math.pi * p), 'head': -2 * math.sin(2 * math.pi * p)})
    # growl: chest out, arms spread, head thrown back, the whole body shaking
    a = fig.animation('Growl', 1.8)
    wide = put(stance(d, 1.4, 10), {'arm-front': 75, 'forearm-front': 40, 'arm-back': 80, 'forearm-back': 40,
                                    'torso': 8, 'head': 24})
    a.key(0, put(stance(d, heavy, 4), guard))
    a.key(0.3, put(stance(d, 1.3, 14), {'arm-front': 20, 'forearm-front': 90, 'arm-back': 25, 'forearm-back': 90,
                                        'torso': -14, 'head': -10}))
    for i, t in enumerate((0.55, 0.7, 0.85, 1.0, 1.15, 1.3, 1.45)):
        j = 1 if i % 2 else -1
        a.key(t, merge(wide, {'torso': 1.5 * j, 'head': 3 * j, 'arm-front': 4 * j, 'arm-back': -4 * j}))
    a.key(1.8, put(stance(d, heavy, 4), guard))
    face(a, 0, 'face').show(0.45, 'face', 'roar').show(1.55, 'face', 'face')
    # wave-20 entrance: lands, pounds his chest and flexes
    a = fig.animation('Intro', 2.1)
    base = stance(d, 1.3, 8)
    a.key(0, put(base, guard))
    pound_f = {'arm-front': 50, 'forearm-front': 120, 'arm-back': 20, 'forearm-back': 40, 'torso': 6, 'head': 12}
    pound_b = {'arm-back': 55, 'forearm-back': 120, 'arm-front': 30, 'forearm-front': 50, 'torso': 6, 'head': 12}
    for i, t in enumerate((0.25, 0.45, 0.65, 0.85, 1.05, 1.25)):
        a.key(t, put(base, pound_f if i % 2 == 0 else pound_b))
    flex = {'arm-front': 100, 'forearm-front': 110, 'arm-back': 95, 'forearm-back': 115, 'torso': 4, 'head': 14}
    a.key(1.5, put(stance(d, 1.4, 12), flex))
    a.key(1.85, put(stance(d, 1.4, 12), merge(flex, {'torso': 2, 'head': 4})))
    a.key(2.1, put(base, guard))
    face(a, 0, 'roar').show(1.4, 'face', 'grin')
    # a crouch and a spring upwards
    a = fig.animation('Jump', 0.8)
    a.key(0, put(stance(d, heavy, 4), guard))
    a.key(0.25, put(stance(d, 1.3, 40), {'arm-front': -40, 'forearm-front': 30, 'arm-back': -45, 'forearm-back': 30,
                                         'torso': -24, 'head': 16}))
    a.key(0.45, put(legs(d, -10, -6, 6, -8, ground=False), {'hip': {'t': (0, 2)}, 'arm-front': 160, 'forearm-front': 10,
                                                            'arm-back': 165, 'forearm-back': 10, 'torso': 6, 'head': 6,
                                                            'foot-back': -30, 'foot-front': -30}))
    a.key(0.8, put(legs(d, 30, -70, 50, -80, ground=False), {'hip': {'t': (0, 4)}, 'arm-front': 120, 'forearm-front': 30,
                                                             'arm-back': 130, 'forearm-back': 30, 'torso': -6}))
    # falling in to the fight (looped, at a third of its speed): knees up, arms flung up, coat flapping
    a = fig.animation('JumpDownToIntro', 0.6, ease=0)
    for t in (0, 0.15, 0.3, 0.45, 0.6):
        k = math.sin(2 * math.pi * t / 0.6)
        a.key(t, put(legs(d, 40 + 5 * k, -80, 60 - 5 * k, -90, ground=False),
                     {'hip': {'t': (0, 6)}, 'arm-front': 150 + 10 * k, 'forearm-front': 30, 'arm-back': 140 - 10 * k,
                      'forearm-back': 30, 'torso': -4 + 2 * k, 'head': 8}))
    face(a, 0, 'roar')
    # picks up a rock from the ground, heaves it over his head and hurls it
    a = fig.animation('Attack', 1.0)
    a.key(0, put(stance(d, heavy, 4), guard))
    a.key(0.22, put(stance(d, 1.3, 34), {'torso': -40, 'head': 20, 'arm-front': 20, 'forearm-front': 10,
                                         'arm-back': 30, 'forearm-back': 10}))
    a.key(0.45, put(legs(d, -16, -12, 14, -18, hip_dx=-3), {'torso': 12, 'head': -4, 'arm-front': 185, 'forearm-front': 40,
                                                            'arm-back': 170, 'forearm-back': 30}))
    a.key(RELEASE_ROCK, put(legs(d, -24, -8, 28, -34, hip_dx=5), {'torso': -18, 'head': 10, 'arm-front': 95,
                                                                  'forearm-front': 0, 'arm-back': 80, 'forearm-back': 10}))
    a.key(0.75, put(legs(d, -26, -8, 30, -36, hip_dx=6), {'torso': -24, 'head': 12, 'arm-front': 55, 'forearm-front': 0,
                                                          'arm-back': 45, 'forearm-back': 10}))
    a.key(1.0, put(stance(d, heavy, 4), guard))
    a.show(0, 'rock', None).show(0.22, 'rock', 'rock').show(RELEASE_ROCK, 'rock', None)
    face(a, 0.4, 'roar').show(0.85, 'face', 'face')
    # power: crouches and gathers (once), then holds the glowing charge (looped)
    crouch = put(stance(d, 1.4, 26), {'torso': -14, 'head': 10, 'arm-front': 70, 'forearm-front': 60,
                                      'arm-back': 75, 'forearm-back': 55})
    a = fig.animation('SkillPrepare', 0.6)
    a.key(0, put(stance(d, heavy, 4), guard)).key(0.35, merge(crouch, {'torso': -4})).key(0.6, crouch)
    a.show(0, 'glow', None).show(0.35, 'glow', 'glow')
    a.tint(0.35, 'glow', (255, 255, 255, 0.2)).tint(0.6, 'glow', (255, 255, 255, 1.0))
    a = fig.animation('SkillPrepareIdle', 0.8, ease=0)
    for i, t in enumerate((0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8)):
        j = 0 if i in (0, 8) else (1 if i % 2 else -1)
        a.key(t, merge(crouch, {'torso': 1.2 * j, 'arm-front': 2 * j, 'arm-back': -2 * j, 'head': 1.5 * j}))
    a.show(0, 'glow', 'glow')
    a.tint(0, 'glow', (255, 255, 255, 1.0)).tint(0.4, 'glow', (255, 255, 255, 0.6)).tint(0.8, 'glow', (255, 255, 255, 1.0))
    a.key(0, {'glow': {'s': (1, 1)}})
    a.key(0.4, {'glow': {'s': (1.15, 1.15)}})
    a.key(0.8, {'glow': {'s': (1, 1)}})
    face(a, 0, 'roar')
    # the barrage: hurls with one arm and the other, again and again
    a = fig.animation('SkillAttack', 2.0)
    st = legs(d, -24, -10, 26, -30)
    throw_f = {'arm-front': 95, 'forearm-front': 0, 'arm-back': 170, 'forearm-back': 40, 'torso': -14, 'head': 8}
    throw_b = {'arm-back': 95, 'forearm-back': 0, 'arm-front': 170, 'forearm-front': 40, 'torso': -10, 'head': 8}
    a.key(0, put(crouch))
    for i in range(8):
        a.key(0.15 + i * 0.23, put(st, throw_f if i % 2 == 0 else throw_b))
    a.key(2.0, put(stance(d, heavy, 4), guard))
    face(a, 0, 'roar')
    # beaten: he reels, head lolling, stars circling
    a = fig.animation('Dizzy', 1.77)
    for i, t in enumerate((0, 0.3, 0.6, 0.9, 1.2, 1.5, 1.77)):
        j = (1 if i % 2 else -1) if i else 0
        a.key(t, put(legs(d, -12 - 6 * j, -10, 14 + 6 * j, -16), {'torso': 7 * j, 'head': 16 * j - 4,
                                                                  'arm-front': 25 - 15 * j, 'forearm-front': 30,
                                                                  'arm-back': 20 + 15 * j, 'forearm-back': 30,
                                                                  'hip': {'t': (4 * j, -3)}}))
    a.show(0, 'stars', 'stars')
    a.exact.add('stars')
    a.key(0, {'stars': 0}).key(1.77, {'stars': 720})
    face(a, 0, 'roar')
    # and stumbles off, arms flailing (looped)
    a = A.run(fig, d, {}, 'DizzyRun', 0.36, amp=0.9, lean=-6, samples=10,
              extra=lambda p: {'arm-front': 70 + 40 * math.sin(2 * math.pi * p), 'arm-back': 90 - 40 * math.sin(2 * math.pi * p),
                               'head': 14 * math.sin(4 * math.pi * p), 'torso': 5 * math.sin(2 * math.pi * p)})
    a.show(0, 'stars', 'stars')
    a.exact.add('stars')
    a.key(0, {'stars': 0}).key(0.36, {'stars': 360})
    face(a, 0, 'roar')
    # the wave-20 form dies normally: he topples backwards like a felled tree
    a = A.die_head(fig, d, guard, 'Die', 1.3)
    face(a, 0, 'roar')
    return fig
