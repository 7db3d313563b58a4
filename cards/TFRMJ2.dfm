object FRMJ2: TFRMJ2
  Left = 203
  Top = 133
  Width = 543
  Height = 375
  Caption = 'FRMJ2'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object Image1: TImage
    Left = 104
    Top = 0
    Width = 353
    Height = 241
    Center = True
    Stretch = True
    Picture.Resource = 'card2.jpg'
  end
  object Label1: TLabel
    Left = 144
    Top = 256
    Width = 278
    Height = 16
    Caption = 'O número escolhido esta em que cor ? ?'
    Font.Color = clBlue
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object Button1: TButton
    Left = 8
    Top = 32
    Width = 79
    Height = 25
    Caption = '&Azul'
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 8
    Top = 0
    Width = 80
    Height = 25
    Caption = '&Branco'
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 1
    OnClick = Button2Click
  end
  object edazul: TEdit
    Left = 8
    Top = 88
    Width = 1
    Height = 21
    Color = clScrollBar
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    TabOrder = 2
    Text = '0'
  end
  object edbrancoa: TEdit
    Left = 8
    Top = 112
    Width = 1
    Height = 21
    Color = clScrollBar
    TabOrder = 3
    Text = '0'
  end
end
